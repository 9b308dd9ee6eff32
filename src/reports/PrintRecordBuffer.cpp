#include "reports/PrintRecordBuffer.h"

#include "reports/ReportText.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace lumivara {

PrintRecordBuffer::PrintRecordBuffer(std::size_t size, char fill) : bytes_(size, fill) {}

void PrintRecordBuffer::setText(std::size_t offset, std::size_t capacity, std::string_view utf8) {
    const std::string escaped = printoutText(utf8);
    setRawText(offset, capacity, headWithoutSplitEscape(escaped, std::min<std::size_t>(capacity, 255)));
}

void PrintRecordBuffer::setRawText(std::size_t offset, std::size_t capacity, std::string_view bytes) {
    if (capacity > 255)
        throw std::out_of_range("print record string capacity above 255");
    checkRange(offset, capacity + 1);
    const std::string_view text = bytes.substr(0, std::min(bytes.size(), capacity));
    bytes_[offset] = static_cast<char>(text.size());
    std::copy(text.begin(), text.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset + 1));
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
}

void PrintRecordBuffer::setLittleEndian(std::size_t offset, std::uint64_t value, std::size_t width) {
    checkRange(offset, width);
    for (std::size_t i = 0; i < width; ++i)
        bytes_[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PrintRecordBuffer::checkRange(std::size_t offset, std::size_t width) const {
    if (offset + width > bytes_.size())
        throw std::out_of_range("print record field at " + std::to_string(offset) + " beyond " +
                                std::to_string(bytes_.size()) + " bytes");
}

} // namespace lumivara
