#pragma once
// The manual's chapter titles and texts.

#include <array>

namespace swissdraw {

struct ManualChapter {
    const char* title;
    const char* text;  // lines separated by line breaks
};

const std::array<ManualChapter, 18>& manualChapterTexts();

}  // namespace swissdraw
