#pragma once

namespace tervona {

// While a data set is re-read to return to the same record, the
// after-scroll handling of every data set waits; the re-read fires it
// once at the end. Process-wide, as the handlers reach into other
// data sets.
class ScrollGuard {
public:
    ScrollGuard() { ++depth(); }
    ~ScrollGuard() { --depth(); }
    ScrollGuard(const ScrollGuard&) = delete;
    ScrollGuard& operator=(const ScrollGuard&) = delete;

    static bool active() { return depth() > 0; }

private:
    static int& depth()
    {
        static int d = 0;
        return d;
    }
};

} // namespace tervona
