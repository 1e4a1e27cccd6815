// Assets that hold other things: a list looked up by name, and a single string.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources.h"

class ObjectListAsset : public engine::Asset {
public:
    struct NamedObject {
        std::string name;
        std::shared_ptr<engine::Asset> obj;
    };

    // The list is ready for use. Empty slots are skipped.
    explicit ObjectListAsset(std::vector<std::shared_ptr<engine::Asset>> contents = {},
                             std::string name = {});

    // Takes up changes to `objects`.
    void OnEnable();

    // The first object of that name, whatever the letter case. Null when there is none, or it is no T.
    template <typename T = engine::Asset>
    std::shared_ptr<T> GetObject(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(Find(name));
    }

    std::vector<std::shared_ptr<engine::Asset>> objects;

private:
    std::shared_ptr<engine::Asset> Find(std::string_view name) const;

    std::vector<NamedObject> list;
};

struct StringAsset : engine::Asset {
    using Asset::Asset;
    std::string theString;
};
