// The words of a refused write, shared by the desktop's files and the
// page, which has none.
#include <system_error>

#include "engine/messages/messages.hpp"
#include "engine/settings/file_io.hpp"

namespace tanikon {

std::string CannotWriteMessage(std::string_view path, std::string_view reason) {
    std::string text = std::string(path) + std::string(messages::kCannotWriteAfterPath);
    if (!reason.empty()) text += "（" + std::string(reason) + "）";
    return text;
}

std::string SystemReason(int error) {
    if (error == 0) return {};
    return std::error_code(error, std::generic_category()).message();
}

}  // namespace tanikon
