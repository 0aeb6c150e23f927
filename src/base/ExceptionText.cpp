/*
 * Rethrows the held exception to reach its message, as an exception_ptr gives no direct access.
 */
#include "base/ExceptionText.h"

namespace airport {

std::string ExceptionText(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "an unknown error";
}

}  // namespace airport
