#include "reports/PrintRecordBuffer.h"

#include "reports/ReportText.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace lumivara {

namespace {
constexpr std::size_t kMaxStringCapacity = 255; // what one length byte can say
}

PrintRecordBuffer::PrintRecordBuffer(std::size_t size, char fill) : bytes_(size, fill) {}

void PrintRecordBuffer::setText(std::size_t offset, std::size_t capacity, std::string_view utf8) {
    std::u32string characters = codePointsOf(utf8);
    characters.resize(std::min(characters.size(), capacity));
    startText(offset, capacity, characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const int byte = windows1252Byte(characters[i]);
        bytes_[offset + 1 + i] = byte < 0 ? '?' : static_cast<char>(byte);
        if (byte < 0)
            outsideCodePage_[offset + 1 + i] = characters[i];
    }
}

void PrintRecordBuffer::setRawText(std::size_t offset, std::size_t capacity, std::string_view bytes) {
    const std::string_view text = bytes.substr(0, std::min(bytes.size(), capacity));
    startText(offset, capacity, text.size());
    std::copy(text.begin(), text.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset + 1));
}

void PrintRecordBuffer::startText(std::size_t offset, std::size_t capacity, std::size_t length) {
    if (capacity > kMaxStringCapacity)
        throw std::out_of_range("print record string capacity above 255");
    checkRange(offset, capacity + 1);
    bytes_[offset] = static_cast<char>(length);
    outsideCodePage_.erase(outsideCodePage_.lower_bound(offset), outsideCodePage_.upper_bound(offset + capacity));
}

char32_t PrintRecordBuffer::characterAt(std::size_t offset) const {
    if (offset >= bytes_.size())
        return 0;
    const auto outside = outsideCodePage_.find(offset);
    return outside != outsideCodePage_.end() ? outside->second
                                             : fromWindows1252(static_cast<unsigned char>(bytes_[offset]));
}

void PrintRecordBuffer::setInt16(std::size_t offset, std::int16_t value) {
    setLittleEndian(offset, static_cast<std::uint16_t>(value), 2);
}

void PrintRecordBuffer::setInt32(std::size_t offset, std::int32_t value) {
    setLittleEndian(offset, static_cast<std::uint32_t>(value), 4);
}

void PrintRecordBuffer::setDouble(std::size_t offset, double value) {
    setLittleEndian(offset, std::bit_cast<std::uint64_t>(value), 8);
}

void PrintRecordBuffer::setChar(std::size_t offset, char value) {
    checkRange(offset, 1);
    bytes_[offset] = value;
    outsideCodePage_.erase(offset);
}

void PrintRecordBuffer::setLittleEndian(std::size_t offset, std::uint64_t value, std::size_t width) {
    checkRange(offset, width);
    for (std::size_t i = 0; i < width; ++i)
        bytes_[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    outsideCodePage_.erase(outsideCodePage_.lower_bound(offset), outsideCodePage_.lower_bound(offset + width));
}

void PrintRecordBuffer::checkRange(std::size_t offset, std::size_t width) const {
    if (offset + width > bytes_.size())
        throw std::out_of_range("print record field at " + std::to_string(offset) + " beyond " +
                                std::to_string(bytes_.size()) + " bytes");
}

} // namespace lumivara
