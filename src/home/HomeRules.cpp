// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/HomeRules.h"

#include "content/ValueText.h"

// With captions "A", "", "C" and width 100, tab 1 sits at 2, tab 2 at -100, tab 3 at 98 and Help
// at 194.
std::array<int, 4> TabLefts(const std::array<QString, 3> &levelCaptions, int tabWidth)
{
    std::array<int, 4> lefts{};
    int x = 2;
    for (int i = 0; i < 3; ++i) {
        if (levelCaptions[size_t(i)].isEmpty()) {
            lefts[size_t(i)] = -tabWidth;
        } else {
            lefts[size_t(i)] = x;
            x += tabWidth - 4;
        }
    }
    lefts[3] = x;
    return lefts;
}

bool TryAgainShown(const QString &firstMark)
{
    // The empty test runs first, so an unmarked paper never offers the second attempt.
    return !firstMark.isEmpty() && NumberValue(firstMark) <= 99;
}

int PaperKey(int topicCount, int offset) { return topicCount + 100 + offset; }

int TopicOfCount(int topicCount)
{
    // Only 1, 6, ... 46 pass. For example, 16 gives 4, while 17 fails the remainder test and gives
    // 0.
    if (topicCount < 1 || topicCount > 46 || (topicCount - 1) % 5 != 0)
        return 0;
    return (topicCount - 1) / 5 + 1;
}
