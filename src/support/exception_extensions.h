// How the toolbox reports a failure that it has caught.
#pragma once

#include <exception>

#include "engine/log.h"

namespace ExceptionExtensions {

inline void Log(const std::exception& failure) {
    engine::WriteLog(engine::LogType::Error, failure.what());
}

}  // namespace ExceptionExtensions
