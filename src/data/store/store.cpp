/*
 * Chooses which store comp() returns: the one given to the innermost ReadingInto alive on this
 * thread, else the game's own.
 */
#include "data/store/store.h"

#include <memory>
#include <utility>

#include "data/store/random.h"

namespace TextDataCreator {

namespace {

std::unique_ptr<Store> m_component;
thread_local Store* reading = nullptr;

}  // namespace

Store::Store() = default;

Store& comp() {
    if (reading) return *reading;
    if (!m_component) Start();
    return *m_component;
}

void Start() {
    Start(std::make_unique<Store>());
}

void Start(std::unique_ptr<Store> filled) {
    m_component = std::move(filled);
    SetSeed(firstSeedW, firstSeedZ);
}

ReadingInto::ReadingInto(Store& store) : outer_(std::exchange(reading, &store)) {}

ReadingInto::~ReadingInto() {
    // Putting back the outer store lets these scopes nest, provided they end in reverse order.
    reading = outer_;
}

}  // namespace TextDataCreator
