// Preloaded (LD_PRELOAD) into a Qt program: at the first flush of a window titled
// FIRSTPAINT_TITLE to the screen, writes "<milliseconds since FIRSTPAINT_T0_NS> <peak RSS kB>"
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

// The launcher writes the wall-clock time just before it starts the program.
double StartMs()
{
    const char *t0 = std::getenv("FIRSTPAINT_T0_NS");
    return t0 ? std::strtod(t0, nullptr) / 1e6 : 0.0;
}

double NowMs()
{
    timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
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
    const double elapsed = NowMs() - StartMs();
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    if (const char *out = std::getenv("FIRSTPAINT_OUT")) {
        if (FILE *f = std::fopen(out, "w")) {
            std::fprintf(f, "%.1f %ld\n", elapsed, usage.ru_maxrss);
            std::fclose(f);
        }
    }
    _exit(0);
}
