#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/Ref.h"

namespace engine {

/// A class's name without its namespace.
std::string ClassName(const std::type_info& type);

/// Logs the exception that is being handled, naming who it happened to.
void ReportFault(const Tracked* subject, std::string_view during);

/// The error boundary: a fault ends this one action, never the game. `subject` is a pointer or a `Ref`.
template <class Subject, class Action>
void Guard(const Subject& subject, std::string_view during, Action&& action) {
    try {
        action();
    } catch (...) {
        ReportFault(subject, during);
    }
}

}  // namespace engine
