/*
 * Makes class names readable and logs a caught exception with its subject and action.
 */
#include "engine/base/Fault.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"

namespace engine {

std::string ClassName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `std::free`.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    // The colon is sought only before any '<': "ns::Box<ns::Item>" gives "Box<ns::Item>".
    return std::string(name.substr(name.substr(0, name.find('<')).rfind(':') + 1));
}

void ReportFault(const Tracked* subject, std::string_view during) {
    std::string reason = "unknown exception";
    try {
        // Rethrows the current exception to learn its type, so this must run inside a handler;
        // without one, the program terminates.
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    Log::Error("{} failed in {}: {}", subject ? subject->DebugName() : "Something now gone", during, reason);
}

}  // namespace engine
