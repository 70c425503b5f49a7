// Preloaded (LD_PRELOAD) into a Qt program: at the first flush of a window titled
// FIRSTPAINT_TITLE to the screen, prints "<milliseconds since process start> <peak RSS kB>"
// to the file FIRSTPAINT_OUT and ends the process.
#include <QBackingStore>
#include <QRegion>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

double ProcessStartMs()
{
    // Field 22 of /proc/self/stat: start time in clock ticks since boot.
    FILE *stat = std::fopen("/proc/self/stat", "r");
    unsigned long long start = 0;
    if (stat) {
        int c;
        int field = 1;
        while ((c = std::fgetc(stat)) != EOF && field < 22) {
            if (c == ')') {
                // The command name may hold spaces: count fields after it.
                field = 2;
            } else if (c == ' ' && field >= 2) {
                ++field;
            }
        }
        if (std::fscanf(stat, "%llu", &start) != 1)
            start = 0;
        std::fclose(stat);
    }
    return 1000.0 * double(start) / double(sysconf(_SC_CLK_TCK));
}

double NowSinceBootMs()
{
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

} // namespace

void QBackingStore::flush(const QRegion &region, QWindow *window, const QPoint &offset)
{
    using Flush = void (*)(QBackingStore *, const QRegion &, QWindow *, const QPoint &);
    static Flush real = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    if (real)
        real(this, region, window, offset);
    const char *title = std::getenv("FIRSTPAINT_TITLE");
    QWindow *top = window ? window : this->window();
    if (!top || (title && top->title() != QString::fromUtf8(title)))
        return;
    const double elapsed = NowSinceBootMs() - ProcessStartMs();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (const char *out = std::getenv("FIRSTPAINT_OUT")) {
        if (FILE *f = std::fopen(out, "w")) {
            std::fprintf(f, "%.1f %ld\n", elapsed, usage.ru_maxrss);
            std::fclose(f);
        }
    }
    _exit(0);
}
