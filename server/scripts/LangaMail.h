#pragma once
#include "Script.h"

namespace zen::server {

// Translation corrections sent from the options window: each one is kept with its time and
// sender's address for the translators. The client reads nothing of the reply.
ScriptRoute langaMailScript();

// Field limits in bytes: a correction is at most 512 16-bit units (at most 1536 bytes of UTF-8)
// after a short "ID : <id>" line.
constexpr size_t kCorrectionSubjectMax = 256;
constexpr size_t kCorrectionMessageMax = 2048;

}  // namespace zen::server
