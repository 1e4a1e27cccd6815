#include "data/store/store.h"

#include <memory>

#include "data/store/random.h"

namespace TextDataCreator {

namespace {

std::unique_ptr<Store> m_component;

}  // namespace

Store::Store() = default;

Store& comp() {
    if (!m_component) Start();
    return *m_component;
}

void Start() {
    m_component = std::make_unique<Store>();
    SetSeed(firstSeedW, firstSeedZ);
}

}  // namespace TextDataCreator
