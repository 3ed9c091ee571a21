#include "foundation/gerr.h"

#include "platform/paths.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace {

constexpr const char* kLogName = "gerr.log";
// The log stays bounded whatever repeats: a run writes at most so many
// reports, and a log grown past so many bytes is moved aside (replacing
// the one moved aside before) when the next run opens it.
constexpr const char* kOldLogName = "gerr.old.log";
constexpr int kMostReports = 1000;
constexpr long kMostBytes = 1L << 20;

struct ErrorLog {
    std::mutex lock;  // the main thread and the sound thread both report
    std::FILE* stream = nullptr;
    int reports = 0;  // since the log was opened

    ~ErrorLog()
    {
        if (stream)
            std::fclose(stream);
    }

    // Opens the log and writes the header when it is not open yet.
    bool ensureOpen(const char* buildDate, const char* buildTime)
    {
        if (stream)
            return true;
        std::time_t now = std::time(nullptr);
        std::tm local {};
        localtime_r(&now, &local);
        stream = platform::openForAppending(kLogName);
        bool movedAside = true;
        if (stream && std::fseek(stream, 0, SEEK_END) == 0 && std::ftell(stream) > kMostBytes) {
            std::fclose(stream);
            movedAside = platform::renameFile(kLogName, kOldLogName);
            stream = platform::openForAppending(kLogName);
        }
        if (!stream)
            return false;
        reports = 0;
        std::fprintf(stream, "------------------- Compilation data: %s time: %s -------------------\n",
                     buildDate, buildTime);
        std::fprintf(stream, "------------------- Run data: %d:%d:%d time: %d:%d:%d -------------------\n",
                     local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min,
                     local.tm_sec);
        // The log itself is the only place to say so.
        if (!movedAside)
            std::fprintf(stream, "the log could not be moved aside to \"%s\": it goes on growing\n", kOldLogName);
        return true;
    }
};

// Opens the log when needed and counts the report; false once the run has
// written its share (the first report past it says so).
bool admitReport(ErrorLog& log, const char* buildDate, const char* buildTime)
{
    if (!log.ensureOpen(buildDate, buildTime) || log.reports > kMostReports)
        return false;
    if (++log.reports <= kMostReports)
        return true;
    std::fprintf(log.stream, "... more than %d reports: the rest of this run's are left out\n", kMostReports);
    std::fflush(log.stream);
    return false;
}

ErrorLog& errorLog()
{
    static ErrorLog log;
    return log;
}

// One line of the log, when the log admits it; allocates nothing, so it
// also reports what ran out of memory.
[[gnu::format(printf, 3, 4)]] void writeReport(const char* buildDate, const char* buildTime, const char* format, ...)
{
    ErrorLog& log = errorLog();
    std::lock_guard guard(log.lock);
    if (!admitReport(log, buildDate, buildTime))
        return;
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(log.stream, format, arguments);
    va_end(arguments);
    std::fflush(log.stream);
}

}  // namespace

long long gerrCheck(long long value, const char* expression, const char* file, int line,
                    const char* buildDate, const char* buildTime)
{
    if (value != 0)
        writeReport(buildDate, buildTime, "%s line: %d  -  %s = %lld\n", file, line, expression, value);
    return value;
}

void gerrReport(const char* text, const char* file, int line, const char* buildDate, const char* buildTime)
{
    writeReport(buildDate, buildTime, "%s line: %d  -  %s\n", file, line, text);
}

void gerrReportFile(const char* text, const char* fileName, const char* file, int line, const char* buildDate,
                    const char* buildTime)
{
    writeReport(buildDate, buildTime, "%s line: %d  -  %s: \"%s\"\n", file, line, text, fileName ? fileName : "");
}

void gerrAppend(const char* text)
{
    ErrorLog& log = errorLog();
    std::lock_guard guard(log.lock);
    if (log.stream && log.reports <= kMostReports) {
        std::fputs(text, log.stream);
        std::fflush(log.stream);
    }
}

void gerrClose()
{
    ErrorLog& log = errorLog();
    std::lock_guard guard(log.lock);
    if (log.stream)
        std::fclose(log.stream);
    log.stream = nullptr;
}
