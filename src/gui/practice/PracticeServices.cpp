#include "gui/practice/PracticeServices.h"

#include <QDate>
#include <QLocale>
#include <ctime>

namespace orbisk::gui {

practice::Instant SteadyNow() {
#if defined(CLOCK_BOOTTIME)
    // The time since the computer started, sleep included: a paper left open
    // while the computer sleeps was still open for that time. The monotonic
    // clock leaves the sleep out; both ignore a change of the desktop's time.
    // A system without it fails every call alike, so one run keeps one clock.
    if (timespec now{}; ::clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        return practice::Instant(std::chrono::duration_cast<practice::Instant::duration>(
            std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)));
    }
#endif
    return std::chrono::steady_clock::now();
}

QString TodayShortDate() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

} // namespace orbisk::gui
