/*
 * Converts calendar dates to Jet dates, which count days from 30 December 1899 and hold the time
 * as a fraction of a day. ParseIsoDateTime() reads text strictly from left to right, its helpers
 * moving a shared position forward, and both it and CurrentJetDate() end in JetDate().
 */
#include "DateTime.h"

#include <chrono>
#include <cmath>

namespace jetwriter {

namespace {

// Takes exactly count digits, with no sign or space. On failure pos stays where it was, but value
// may already be overwritten.
bool readDigits(std::string_view text, std::size_t& pos, std::size_t count, int& value) {
    if (pos + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool expect(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

double JetDate(int year, int month, int day, double secondsOfDay) {
    using namespace std::chrono;
    const sys_days date =
        year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
    const sys_days epoch = year_month_day{std::chrono::year{1899}, December, std::chrono::day{30}};
    const auto days = static_cast<double>((date - epoch).count());
    const double fraction = secondsOfDay / 86400.0;
    // Before the epoch the day part is negative while the fraction still counts forward from
    // midnight, so it is subtracted. 1 January 1900 at 12:00 gives 2.5; 29 December 1899 at 06:00
    // gives -1.25, not -0.75.
    return days >= 0 ? days + fraction : days - fraction;
}

std::optional<double> ParseIsoDateTime(std::string_view text) {
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0;
    if (!readDigits(text, pos, 4, year) || !expect(text, pos, '-') ||
        !readDigits(text, pos, 2, month) || !expect(text, pos, '-') ||
        !readDigits(text, pos, 2, day))
        return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{year},
                                          std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    // Rejects days the month does not have, such as 2023-02-29, before JetDate() would turn them
    // into another date.
    if (!ymd.ok() || year < 100)
        return std::nullopt;
    double seconds = 0;
    // A date alone means midnight. A time needs hours and minutes; seconds, and a fraction after
    // them, may be left out.
    if (pos < text.size()) {
        if (!expect(text, pos, ' ') && !expect(text, pos, 'T'))
            return std::nullopt;
        int hour = 0, minute = 0, second = 0;
        if (!readDigits(text, pos, 2, hour) || !expect(text, pos, ':') ||
            !readDigits(text, pos, 2, minute))
            return std::nullopt;
        double fraction = 0;
        if (expect(text, pos, ':')) {
            if (!readDigits(text, pos, 2, second))
                return std::nullopt;
            if (expect(text, pos, '.')) {
                double scale = 0.1;
                std::size_t digits = 0;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    // Each digit weighs a tenth of the one before: ".25" adds 2 * 0.1 and then 5 *
                    // 0.01.
                    fraction += (text[pos] - '0') * scale;
                    scale /= 10;
                    ++pos;
                    ++digits;
                }
                if (digits == 0)
                    return std::nullopt;
            }
        }
        // Text left over, such as a time zone suffix, makes the whole value invalid, and so does a
        // leap second of 60.
        if (pos != text.size() || hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
        seconds = hour * 3600.0 + minute * 60.0 + second + fraction;
    }
    return JetDate(year, month, day, seconds);
}

double CurrentJetDate() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // The clock counts in UTC, so both the day and the seconds since its midnight are UTC, not
    // local time.
    const auto today = floor<days>(now);
    const year_month_day ymd{today};
    const double seconds = duration<double>(now - today).count();
    return JetDate(static_cast<int>(ymd.year()),
                   static_cast<int>(static_cast<unsigned>(ymd.month())),
                   static_cast<int>(static_cast<unsigned>(ymd.day())), seconds);
}

} // namespace jetwriter
