#include "LineWriter.h"

#include <charconv>
#include <cstring>

#include "CivilDate.h"

namespace pppsim {

namespace {

constexpr std::int64_t kDay = 8640000;

inline char* two(char* p, unsigned v)
{
    p[0] = static_cast<char>('0' + v / 10);
    p[1] = static_cast<char>('0' + v % 10);
    return p + 2;
}

inline char* copy(char* p, std::string_view s)
{
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

inline char* hex8(char* p, std::uint32_t v)
{
    static constexpr char digits[] = "0123456789abcdef";
    for (int i = 7; i >= 0; --i) {
        p[i] = digits[v & 0xf];
        v >>= 4;
    }
    return p + 8;
}

} // namespace

LineWriter::LineWriter(LineSink& sink, std::int64_t firstDay, std::uint64_t lineLimit)
    : sink_(sink), firstDay_(firstDay), limit_(lineLimit)
{
}

char* LineWriter::begin(std::int64_t t)
{
    const std::int64_t day = t / kDay;
    // The date part only changes once a day, so it is formatted lazily.
    if (day != cachedDay_) {
        const CivilDate d = civilFromDays(firstDay_ + day);
        char* p = two(line_, d.month);
        *p++ = '-';
        p = two(p, d.day);
        *p++ = '-';
        p = two(p, static_cast<unsigned>(d.year / 100));
        p = two(p, static_cast<unsigned>(d.year % 100));
        *p = ' ';
        cachedDay_ = day;
    }
    const auto rem = static_cast<unsigned>(t % kDay);
    char* p = line_ + 11;
    p = two(p, rem / 360000);
    *p++ = ':';
    p = two(p, rem / 6000 % 60);
    *p++ = ':';
    p = two(p, rem / 100 % 60);
    *p++ = '.';
    p = two(p, rem % 100);
    return copy(p, " - ");
}

void LineWriter::end(char* p)
{
    if (exhausted())
        return;
    *p++ = '\r';
    *p++ = '\n';
    sink_.put(line_, static_cast<std::size_t>(p - line_));
    ++written_;
}

void LineWriter::text(std::int64_t t, std::string_view message)
{
    end(copy(begin(t), message));
}

void LineWriter::number(std::int64_t t, std::string_view label, std::int64_t value)
{
    char* p = copy(begin(t), label);
    *p++ = ' ';
    end(std::to_chars(p, p + 24, value).ptr);
}

void LineWriter::address(std::int64_t t, std::string_view label, std::uint32_t ip)
{
    char* p = hex8(copy(begin(t), label), ip);
    *p++ = '.';
    end(p);
}

void LineWriter::addressChange(std::int64_t t, std::string_view label, std::uint32_t from, std::uint32_t to)
{
    char* p = hex8(copy(begin(t), label), from);
    p = hex8(copy(p, " to "), to);
    *p++ = '.';
    end(p);
}

} // namespace pppsim
