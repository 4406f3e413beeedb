#pragma once
// A failed write for a reason that names no file of its own (a folder that cannot be made, a file
// that cannot be removed).

#include <string>

#include "model/atomic_file.h"

namespace swissdraw {

inline FileWriteResult writeFailure(std::string reason) {
    return {false, "", std::move(reason)};
}

}  // namespace swissdraw
