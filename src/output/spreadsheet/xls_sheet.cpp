// The cells of one sheet of an Excel 97-2003 workbook (.xls), read through
// FreeXL, which tells dates from numbers by their formats itself, in a
// process of its own.
#include "output/spreadsheet/sheet_loaders.h"

#include "output/spreadsheet/cell_text.h"
#include "output/spreadsheet/freexl_functions.h"
#include "output/spreadsheet/sheet_cells.h"
#include "output/spreadsheet/spreadsheet_error.h"
#include "output/spreadsheet/spreadsheet_texts.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <iconv.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>


namespace tervona {

namespace {

// Owns the FreeXL handle that open fills in through address(). The destructor closes it only when
// it was set, so every way out of readSheet releases it, including the throws.
class XlsHandle {
public:
    ~XlsHandle()
    {
        if (handle_)
            FreeXl().close(handle_);
    }
    const void** address() { return &handle_; }
    const void* get() const { return handle_; }

private:
    const void* handle_ = nullptr;
};

// Adds the FreeXL status number to kDamaged so the message still tells which status failed; the
// parent also calls it with a chosen status for its own failures.
[[noreturn]] void damaged(int status)
{
    throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kDamaged)
                           + QStringLiteral("Excel 97-2003 dosyası okunamadı (FreeXL %1).").arg(status));
}

// Integers print as they are and doubles go through NumberCellText; text and time cells already
// come as UTF-8. A null text pointer gives empty text, which readSheet then drops.
QString cellText(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return NumberCellText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_TIME:
        return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME: {
        // "YYYY-MM-DD HH:MM:SS"
        QString iso = cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
        // Only a value longer than 10 characters, a date with a time, has its space at index 10
        // replaced by 'T' for IsoDateText; a 10-character date-only value passes unchanged.
        if (iso.size() > 10)
            iso[10] = QLatin1Char('T');
        return IsoDateText(iso);
    }
    default:
        return QString();
    }
}

} // namespace

namespace {

// Cells go from the reading process to the program as records: 'C' (a
// text) or 'N' (a number's text), row, column, length and the text's UTF-8
// bytes; 'E', length and a message; 'D' at the end.
class RecordWriter {
public:
    // Writes quint32 fields in the host's byte order; this works because the reader is the same
    // program forked on the same machine.
    explicit RecordWriter(int fd) : fd_(fd) {}
    ~RecordWriter() { flush(); }
    void cell(quint32 row, quint32 column, const QByteArray& text, bool isNumber)
    {
        put(isNumber ? 'N' : 'C');
        number(row);
        number(column);
        number(quint32(text.size()));
        buffer_.append(text);
        // Cells are batched up to 64 KiB, so the pipe gets few large writes rather than one per
        // cell.
        if (buffer_.size() >= 65536)
            flush();
    }
    void error(const QString& message)
    {
        const QByteArray text = message.toUtf8();
        put('E');
        number(quint32(text.size()));
        buffer_.append(text);
        // An error record is the last thing the child sends, so it goes out at once.
        flush();
    }
    void done()
    {
        put('D');
        flush();
    }

private:
    void put(char c) { buffer_.append(c); }
    // Four raw bytes that RecordReader::number reads back with memcpy.
    void number(quint32 n) { buffer_.append(reinterpret_cast<const char*>(&n), sizeof n); }
    void flush()
    {
        const char* at = buffer_.constData();
        qsizetype left = buffer_.size();
        // A write may take only part of the buffer, so the loop moves on by what was written and
        // retries after EINTR. Any other failure or a zero write ends the child with status 1; the
        // parent then reads the end of the pipe and reports that the reader stopped.
        while (left > 0) {
            const ssize_t wrote = ::write(fd_, at, size_t(left));
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0)
                _exit(1);
            at += wrote;
            left -= wrote;
        }
        buffer_.clear();
    }
    int fd_;
    QByteArray buffer_;
};

void readSheet(const QByteArray& name, int sheet, RecordWriter& out)
{
    const FreeXlFunctions& xl = FreeXl();
    XlsHandle xls;
    const int opened = xl.open(name.constData(), xls.address());
    if (opened != FREEXL_OK)
        damaged(opened);
    unsigned int value = 0;
    if (xl.getInfo(xls.get(), FREEXL_BIFF_PASSWORD, &value) == FREEXL_OK && value == FREEXL_BIFF_OBFUSCATED)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kEncrypted));
    unsigned int sheets = 0;
    if (xl.getInfo(xls.get(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        damaged(FREEXL_INVALID_HANDLE);
    // sheet counts from 1 and FreeXL's index from 0: sheet 2 selects index 1, and sheet 3 of a
    // 2-sheet workbook throws kSheetMissing.
    if (sheet < 1 || unsigned(sheet) > sheets)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kSheetMissing) + QString::number(sheet)
                               + QString::fromUtf8(spreadsheet_texts::kSheetMissingTail));
    int status = xl.selectActiveWorksheet(xls.get(), static_cast<unsigned short>(sheet - 1));
    if (status != FREEXL_OK)
        damaged(status);
    unsigned int rows = 0;
    unsigned short columns = 0;
    status = xl.worksheetDimensions(xls.get(), &rows, &columns);
    if (status != FREEXL_OK)
        damaged(status);
    // Checked before the loop, so a sheet that declares more rows or columns than SheetCells
    // allows is never scanned.
    if (rows > SheetCells::kMaxRows)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooManyRows));
    if (columns > SheetCells::kMaxColumns)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooManyColumns));
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            // A cell that FreeXL fails to return is skipped instead of failing the whole sheet.
            if (xl.getCellValue(xls.get(), r, c, &cell) != FREEXL_OK)
                continue;
            const QString text = cellText(cell);
            // Only integers and finite doubles count as numbers; dates, times and NaN or infinite
            // doubles do not.
            const bool number = cell.type == FREEXL_CELL_INT
                                || (cell.type == FREEXL_CELL_DOUBLE && std::isfinite(cell.value.double_value));
            if (!text.isEmpty())
                out.cell(r + 1, quint32(c) + 1, text.toUtf8(), number);
        }
    }
}

// The code page converters FreeXL asks for, loaded here once so that the
// reading process need not load them.
void loadConverters()
{
    // The static initialiser runs this once per process, and it runs in the parent before the
    // fork.
    static const bool loaded = [] {
        for (const char* page : {"CP1254", "CP1252", "CP1250", "CP1251", "UTF-16LE", "CP437", "CP850", "CP857"})
            iconv_open("UTF-8", page);  // kept open on purpose
        return true;
    }();
    Q_UNUSED(loaded);
}

// One budget for everything the child sends, not a limit for each read.
constexpr int kReadSeconds = 60;
// A record that declares more than 1 MiB of text throws kTooLarge before the parent buffers it, so
// a bad length cannot make the parent wait for or hold a huge record.
constexpr quint32 kMaxCellBytes = 1 << 20;

// Reads the records of the reading process into cells until it ends.
class RecordReader {
public:
    // Pieces of any size may split a record anywhere; the bytes of an unfinished record stay in
    // buffer_ until the next take completes them.
    explicit RecordReader(SheetCells& cells) : cells_(cells) {}
    // False once the end or an error record came.
    bool take(const char* data, qsizetype size)
    {
        buffer_.append(data, size);
        qsizetype at = 0;
        while (!ended_) {
            if (at >= buffer_.size())
                break;
            const char kind = buffer_[at];
            if (kind == 'D') {
                ended_ = true;
                ++at;
                break;
            }
            // The head is the kind byte plus its fields: 'C' or 'N' is 1+4+4+4 = 13 bytes and 'E'
            // is 1+4 = 5 bytes. The length is always the head's last four bytes, hence at + head -
            // 4. Any other kind byte means the stream is corrupt.
            const int head = kind == 'C' || kind == 'N' ? 13 : kind == 'E' ? 5 : -1;
            if (head < 0)
                damaged(FREEXL_CRAFTED_FILE);
            // A partial head or partial text ends this pass; at stays at the record's start so
            // that it is parsed again in full later.
            if (buffer_.size() - at < head)
                break;
            const quint32 length = number(at + head - 4);
            if (length > kMaxCellBytes)
                throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooLarge));
            if (buffer_.size() - at - head < qsizetype(length))
                break;
            const QString text = QString::fromUtf8(buffer_.constData() + at + head, qsizetype(length));
            // The child's message becomes the parent's SpreadsheetError unchanged.
            if (kind == 'E')
                throw SpreadsheetError(text);
            cells_.add(number(at + 1), number(at + 5), text, kind == 'N');
            at += head + qsizetype(length);
        }
        // Drops only the records that were used; a partial record is kept.
        buffer_.remove(0, at);
        return !ended_;
    }
    bool ended() const { return ended_; }

private:
    quint32 number(qsizetype at) const
    {
        quint32 n;
        std::memcpy(&n, buffer_.constData() + at, sizeof n);
        return n;
    }
    SheetCells& cells_;
    QByteArray buffer_;
    bool ended_ = false;
};

} // namespace

// FreeXL reads past its buffers on some damaged files. It therefore runs in
// a process of its own, which hands the cells over through a pipe: a crash
// or a hang there ends in a message here, never in the program.
void LoadXlsSheet(const QString& path, int sheet, SheetCells& cells)
{
    // Opened here, before the fork: the reading process must not load
    // anything itself.
    FreeXl();
    loadConverters();
    // The path is encoded once in the parent, so the child only hands bytes to FreeXL.
    const QByteArray name = QFile::encodeName(path);
    int pipeEnds[2];
    // Failing to make the pipe or the process is reported as damaged with the insufficient-memory
    // status.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        damaged(FREEXL_INSUFFICIENT_MEMORY);
    const pid_t child = fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        damaged(FREEXL_INSUFFICIENT_MEMORY);
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        // With SIGPIPE ignored, a write to a pipe the parent has closed fails with EPIPE, and
        // flush then ends the child with _exit(1).
        signal(SIGPIPE, SIG_IGN);
        {
            RecordWriter out(pipeEnds[1]);
            // Every exception becomes an 'E' record, so none unwinds past this point into the
            // forked copy of the caller's code.
            try {
                readSheet(name, sheet, out);
                out.done();
            } catch (const SpreadsheetError& e) {
                out.error(e.message());
            } catch (...) {
                out.error(QString::fromUtf8(spreadsheet_texts::kDamaged));
            }
        }
        // _exit skips the destructors and exit handlers of the copied parent state; the writer has
        // already flushed when its block closed.
        _exit(0);
    }
    ::close(pipeEnds[1]);
    // Whenever LoadXlsSheet leaves, whether done, thrown or timed out, this closes the read end
    // and reaps the child. A child still running is killed with SIGKILL and waited for, so neither
    // a hung reader nor a zombie is left behind.
    struct Child {
        pid_t pid;
        int fd;
        ~Child()
        {
            ::close(fd);
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
            }
        }
    } reading{child, pipeEnds[0]};

    RecordReader records(cells);
    QElapsedTimer clock;
    clock.start();
    char piece[65536];
    while (!records.ended()) {
        // What remains of the 60-second budget; poll waits at most a second at a time. For
        // example, after 59.4 s left is 600, poll waits up to 600 ms, and the next pass finds left
        // <= 0 and throws.
        const qint64 left = qint64(kReadSeconds) * 1000 - clock.elapsed();
        if (left <= 0)
            throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kDamaged)
                                   + QStringLiteral("Excel 97-2003 dosyası %1 saniyede okunamadı.").arg(kReadSeconds));
        pollfd wait{reading.fd, POLLIN, 0};
        const int ready = poll(&wait, 1, int(std::min<qint64>(left, 1000)));
        if (ready < 0 && errno == EINTR)
            continue;
        // A poll timeout only loops back to check the clock again.
        if (ready <= 0)
            continue;
        const ssize_t got = ::read(reading.fd, piece, sizeof piece);
        if (got < 0 && errno == EINTR)
            continue;
        // A zero read before 'D' means the child ended, by a crash or by _exit(1), before sending
        // all of its records.
        if (got <= 0)
            throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kDamaged)
                                   + QStringLiteral("Excel 97-2003 dosyası okunurken okuyucu durdu."));
        records.take(piece, got);
    }
    // Reached only after a 'D' record.
    cells.finish();
}

} // namespace tervona
