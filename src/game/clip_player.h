// An audio source with the list of clips that it plays.
#pragma once

#include <initializer_list>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/node.h"
#include "toolkit/assets/object_list_asset.h"

struct ClipPlayer : engine::AudioSource {
    // `folder` lies in the assets folder. A missing clip is logged and left out.
    static ClipPlayer& Create(const std::string& folder, std::initializer_list<const char*> names) {
        ClipPlayer& player = engine::Node::Create(folder).Add<ClipPlayer>();
        for (const char* name : names) {
            if (auto clip = engine::resources::LoadAudio(folder + "/" + name)) {
                player.clips.objects.push_back(std::move(clip));
            } else {
                engine::LogError("The sound {}/{} is missing", folder, name);
            }
        }
        player.clips.OnEnable();
        return player;
    }

    ObjectListAsset clips;
};
