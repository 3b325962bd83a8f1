#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/text/TextField.h"

namespace zen {

// The typing field of the input dialogs: the device font, black on white in a black border,
// at most `limit` 16-bit units typed. It takes the keyboard as soon as it is on the stage.
std::shared_ptr<TextField> makeTypingField(int32_t size, bool multiline, const std::string& start,
                                           int32_t limit);

// The line under an input dialog's message that tells the limit.
std::string lengthLine(int32_t limit);

}  // namespace zen
