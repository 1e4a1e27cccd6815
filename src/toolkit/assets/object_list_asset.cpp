#include "toolkit/assets/object_list_asset.h"

#include <algorithm>

#include "engine/text.h"

ObjectListAsset::ObjectListAsset(std::vector<std::shared_ptr<engine::Asset>> contents, std::string name)
    : Asset(std::move(name)), objects(std::move(contents)) {
    OnEnable();
}

void ObjectListAsset::OnEnable() {
    list.clear();
    for (const auto& object : objects) {
        if (object) list.push_back({engine::ToLower(object->name()), object});
    }
}

std::shared_ptr<engine::Asset> ObjectListAsset::Find(std::string_view name) const {
    const auto found = std::ranges::find(list, engine::ToLower(name), &NamedObject::name);
    return found == list.end() ? nullptr : found->obj;
}
