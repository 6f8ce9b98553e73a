/*
 * Tells the time either from the system clock or from a moment set by hand that advances with the
 * loop's clock, and converts between Unix seconds, local ticks and local date text. Now and
 * NowTicks both go through NowSeconds, so one shared state decides which clock they see.
 * Conversions into local time take the zone from localtime_r, and those back go through mktime.
 * The day-count helpers are plain calendar arithmetic and know nothing of zones.
 */
#include "engine/WallClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/Time.h"

namespace engine {
namespace {

struct SetMoment {
    bool active = false;
    // The moment the clock was set to, and the loop's clock then.
    double baseUnix = 0.0;
    double anchorReal = 0.0;
    // The loop's clock at the last reading (it goes back to 0 when the process state is reset).
    double lastReal = 0.0;
};

SetMoment& Moment() {
    static SetMoment moment;
    return moment;
}

constexpr int64_t kSecondsPerDay = 86'400;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kDaysToUnixEpoch = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last. 1970-01-01 becomes year 1969,
    // era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t* y, unsigned* m, unsigned* d) {
    z += 719468;
    // Integer division truncates toward zero, so negative counts are shifted first: -1 lands in
    // era -1 and doe stays within 0 to 146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections remove leap days already passed. Day 1460 is the leap day closing year 3:
    // (1460 - 1) / 365 gives 3, where 1460 / 365 would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    *d = doy - (153 * mp + 2) / 5 + 1;
    *m = mp < 10 ? mp + 3 : mp - 9;
    *y = static_cast<int64_t>(yoe) + era * 400 + (*m <= 2);
}

bool IsLeap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

unsigned DaysInMonth(int64_t y, unsigned m) {
    static constexpr unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29u : kDays[m - 1];
}

// mktime of a local calendar time; false when the C library cannot represent it.
bool LocalToUnix(int64_t y, unsigned mo, unsigned d, int h, int mi, int s, int64_t* out) {
    std::tm local{};
    local.tm_year = static_cast<int>(y - 1900);
    local.tm_mon = static_cast<int>(mo) - 1;
    local.tm_mday = static_cast<int>(d);
    local.tm_hour = h;
    local.tm_min = mi;
    local.tm_sec = s;
    // Lets mktime work out from the zone's rules whether daylight saving applies on that date.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1) && !(y == 1969 && mo == 12 && d == 31)) return false;
    *out = static_cast<int64_t>(t);
    return true;
}

}  // namespace

double WallClock::NowSeconds() {
    SetMoment& m = Moment();
    if (!m.active) {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration<double>(since).count();
    }
    const double real = static_cast<double>(Time::realtimeSinceStartup);
    // With base 1000, anchor 5 and a last reading of 25, a restart at 0 moves the base to 1020 and
    // the anchor to 0; without this the result would drop to 995.
    if (real < m.lastReal) {
        // The loop's clock started again: carry on from the last reading.
        m.baseUnix += m.lastReal - m.anchorReal;
        m.anchorReal = real;
    }
    m.lastReal = real;
    return m.baseUnix + (real - m.anchorReal);
}

int64_t WallClock::Now() {
    // Floor keeps moments before 1970 in their own second: -0.5 gives -1, where a bare cast would
    // give 0.
    return static_cast<int64_t>(std::floor(NowSeconds()));
}

int64_t WallClock::NowTicks() {
    return ToLocalTicks(NowSeconds());
}

int64_t WallClock::ToLocalTicks(double unixSeconds) {
    const double whole = std::floor(unixSeconds);
    const auto t = static_cast<std::time_t>(whole);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    const int64_t days =
        DaysFromCivil(static_cast<int64_t>(local.tm_year) + 1900, static_cast<unsigned>(local.tm_mon + 1),
                      static_cast<unsigned>(local.tm_mday));
    // A leap second reported as 60 is held at 59, so the stamp stays within its minute.
    const int64_t seconds = (days + kDaysToUnixEpoch) * kSecondsPerDay + local.tm_hour * 3600 +
                            local.tm_min * 60 + std::min(local.tm_sec, 59);
    const auto fraction = static_cast<int64_t>((unixSeconds - whole) * static_cast<double>(kTicksPerSecond));
    return seconds * kTicksPerSecond + fraction;
}

std::optional<int64_t> WallClock::FromLocalTicks(int64_t ticks) {
    if (ticks < 0) return std::nullopt;
    // The fraction of a second is dropped here. A rest of 45296 seconds splits below into
    // 12:34:56.
    const int64_t seconds = ticks / kTicksPerSecond;
    const int64_t days = seconds / kSecondsPerDay - kDaysToUnixEpoch;
    const int64_t rest = seconds % kSecondsPerDay;
    int64_t y = 0;
    unsigned mo = 0;
    unsigned d = 0;
    CivilFromDays(days, &y, &mo, &d);
    if (y < 1 || y > 9999) return std::nullopt;
    int64_t out = 0;
    if (!LocalToUnix(y, mo, d, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                     static_cast<int>(rest % 60), &out))
        return std::nullopt;
    return out;
}

void WallClock::Set(double unixSeconds) {
    SetMoment& m = Moment();
    m.active = true;
    m.baseUnix = unixSeconds;
    m.anchorReal = static_cast<double>(Time::realtimeSinceStartup);
    // Must match the new anchor: a larger reading left from before would look like a clock restart
    // and shift the base.
    m.lastReal = m.anchorReal;
}

void WallClock::Clear() {
    Moment() = SetMoment{};
}

bool WallClock::IsSet() {
    return Moment().active;
}

std::optional<int64_t> WallClock::ParseLocal(std::string_view text) {
    // Exactly "YYYY-MM-DDTHH:MM:SS".
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    auto number = [&](size_t at, size_t len, int* out) {
        int v = 0;
        for (size_t i = at; i < at + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            v = v * 10 + (text[i] - '0');
        }
        *out = v;
        return true;
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!number(0, 4, &y) || !number(5, 2, &mo) || !number(8, 2, &d) || !number(11, 2, &h) ||
        !number(14, 2, &mi) || !number(17, 2, &s))
        return std::nullopt;
    // The month is checked before DaysInMonth uses it as an array index. Dates such as 2023-02-30
    // must be refused here, because mktime would roll them into March.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 ||
        static_cast<unsigned>(d) > DaysInMonth(y, static_cast<unsigned>(mo)) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    int64_t out = 0;
    if (!LocalToUnix(y, static_cast<unsigned>(mo), static_cast<unsigned>(d), h, mi, s, &out))
        return std::nullopt;
    // A local time skipped when daylight saving starts does not exist.
    const auto t = static_cast<std::time_t>(out);
    std::tm back{};
    // mktime moves a skipped time to a neighbouring one, so the fields no longer match on the way
    // back.
    if (!localtime_r(&t, &back) || back.tm_hour != h || back.tm_min != mi || back.tm_mday != d)
        return std::nullopt;
    return out;
}

std::string WallClock::FormatLocal(int64_t unixSeconds) {
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A moment the C library cannot convert gives an empty string.
    if (!localtime_r(&t, &local)) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buf;
}

}  // namespace engine
