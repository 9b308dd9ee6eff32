#pragma once
// Every user-visible text is a message number of the catalog. Numbers are
// written in code as `1506_msg` so that the catalog check can collect them.

namespace lumivara {

struct MessageId {
    int number = 0;
    constexpr bool operator==(const MessageId&) const = default;
};

constexpr MessageId operator""_msg(unsigned long long number) { return MessageId{static_cast<int>(number)}; }

} // namespace lumivara
