// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegDecoder.h"

#include <QFile>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// jpeglib.h relies on FILE and size_t being declared before it.
#include <jpeglib.h>

namespace tumbo {
namespace {

struct ErrorManager
{
    // First member, so that libjpeg's pointer to it also points at the whole.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char error[JMSG_LENGTH_MAX];
    char warning[JMSG_LENGTH_MAX];
};

ErrorManager& errorsOf(j_common_ptr cinfo)
{
    return *reinterpret_cast<ErrorManager*>(cinfo->err);
}

// libjpeg cannot go on after an error; its default would end the program.
[[noreturn]] void leaveOnError(j_common_ptr cinfo)
{
    ErrorManager& errors = errorsOf(cinfo);
    (*errors.base.format_message)(cinfo, errors.error);
    std::longjmp(errors.jump, 1);
}

// Keeps the first warning instead of printing it; trace output (level >= 0) is dropped.
void keepWarning(j_common_ptr cinfo, int level)
{
    ErrorManager& errors = errorsOf(cinfo);
    if (level < 0 && errors.base.num_warnings++ == 0)
        (*errors.base.format_message)(cinfo, errors.warning);
}

// libjpeg reports its progress at every row of blocks of every scan; a picture made of endless
// empty scans is stopped at the first row past the limit.
void limitScans(j_common_ptr cinfo)
{
    if (!cinfo->is_decompressor)
        return;
    const auto* decompressor = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decompressor->input_scan_number <= jpeg_limits::MaxScans)
        return;
    ErrorManager& errors = errorsOf(cinfo);
    std::snprintf(errors.error, sizeof errors.error, "JPEG picture has more than %d scans",
                  jpeg_limits::MaxScans);
    std::longjmp(errors.jump, 1);
}

// Owns the decompressor so that every way out of decodeJpeg releases it.
struct Session
{
    Session()
    {
        cinfo.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = leaveOnError;
        errors.base.emit_message = keepWarning;
        progress.progress_monitor = limitScans;
    }
    ~Session() { jpeg_destroy_decompress(&cinfo); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ErrorManager errors{};
    jpeg_progress_mgr progress{};
    jpeg_decompress_struct cinfo{};
};

// The functions that call setjmp hold only trivial locals: longjmp skips destructors.

bool readHeader(Session& session, const unsigned char* data, unsigned long size)
{
    if (setjmp(session.errors.jump))
        return false;
    jpeg_create_decompress(&session.cinfo);
    session.cinfo.progress = &session.progress;
    jpeg_mem_src(&session.cinfo, data, size);
    jpeg_read_header(&session.cinfo, TRUE);
    return true;
}

// scale is in eighths.
bool computeOutputSize(Session& session, J_COLOR_SPACE space, unsigned scale)
{
    if (setjmp(session.errors.jump))
        return false;
    session.cinfo.out_color_space = space;
    session.cinfo.scale_num = scale;
    session.cinfo.scale_denom = 8;
    jpeg_calc_output_dimensions(&session.cinfo);
    return true;
}

// What libjpeg keeps of a picture in several scans until the last one has arrived: every
// block of every component, padded as libjpeg pads them. Nothing for a picture in one scan.
unsigned long long coefficientBytes(const jpeg_decompress_struct& cinfo)
{
    if (!jpeg_has_multiple_scans(const_cast<j_decompress_ptr>(&cinfo)))
        return 0;
    const auto roundUp = [](unsigned long long value, int to) {
        return (value + static_cast<unsigned>(to) - 1) / static_cast<unsigned>(to) *
               static_cast<unsigned>(to);
    };
    unsigned long long bytes = 0;
    for (int c = 0; c < cinfo.num_components; ++c) {
        const jpeg_component_info& component = cinfo.comp_info[c];
        bytes += roundUp(component.width_in_blocks, component.h_samp_factor) *
                 roundUp(component.height_in_blocks, component.v_samp_factor) * sizeof(JBLOCK);
    }
    return bytes;
}

bool covers(const jpeg_decompress_struct& cinfo, QSize frame)
{
    return static_cast<long long>(cinfo.output_width) >= frame.width() &&
           static_cast<long long>(cinfo.output_height) >= frame.height();
}

bool readLines(Session& session, unsigned char* bits, qsizetype bytesPerLine)
{
    if (setjmp(session.errors.jump))
        return false;
    jpeg_start_decompress(&session.cinfo);
    while (session.cinfo.output_scanline < session.cinfo.output_height) {
        JSAMPROW row = bits + static_cast<qsizetype>(session.cinfo.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&session.cinfo, &row, 1);
    }
    jpeg_finish_decompress(&session.cinfo);
    return true;
}

std::string colourSpaceName(J_COLOR_SPACE space)
{
    switch (space) {
    case JCS_CMYK:
        return "CMYK";
    case JCS_YCCK:
        return "YCCK";
    default:
        return "number " + std::to_string(static_cast<int>(space));
    }
}

JpegResult failure(std::string error)
{
    JpegResult result;
    result.error = std::move(error);
    return result;
}

// An earlier warning usually explains the error (a truncated header shows up as "no image").
JpegResult libjpegFailure(const Session& session)
{
    std::string error = session.errors.error;
    if (session.errors.base.num_warnings > 0)
        error = std::string(session.errors.warning) + "; " + error;
    return failure(error);
}

std::string tooLarge(std::int64_t maxBytes)
{
    return "larger than " + std::to_string(maxBytes / (1024 * 1024)) +
           " MB, too large for a picture";
}

// Closes on every way out.
struct Descriptor
{
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

} // namespace

std::string readPictureFile(const QString& path, QByteArray& bytes, std::int64_t maxBytes)
{
    // Not blocking, so a pipe opens at once and is then refused for what it is.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd < 0)
        return std::strerror(errno);
    struct stat status
    {
    };
    if (::fstat(file.fd, &status) != 0)
        return std::strerror(errno);
    // A device would read without end, and a pipe not at all.
    if (!S_ISREG(status.st_mode))
        return "not a regular file, so not read as a picture";
    if (status.st_size > maxBytes)
        return tooLarge(maxBytes);
    // One byte more than the limit shows a file that grew since fstat.
    bytes.resize(static_cast<qsizetype>(status.st_size) + 1);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got =
            ::read(file.fd, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::strerror(errno);
        if (got == 0)
            break;
        filled += got;
        if (filled > maxBytes)
            return tooLarge(maxBytes);
        if (filled == bytes.size())
            bytes.resize(qMin<qsizetype>(bytes.size() * 2, maxBytes + 1));
    }
    bytes.truncate(filled);
    return {};
}

JpegResult decodeJpeg(const QByteArray& bytes, QSize frame)
{
    Session session;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (!readHeader(session, data, static_cast<unsigned long>(bytes.size())))
        return libjpegFailure(session);

    J_COLOR_SPACE space = JCS_RGB;
    QImage::Format format = QImage::Format_RGB888;
    int components = 3;
    switch (session.cinfo.jpeg_color_space) {
    case JCS_GRAYSCALE:
        space = JCS_GRAYSCALE;
        format = QImage::Format_Grayscale8;
        components = 1;
        break;
    case JCS_RGB:
    case JCS_YCbCr:
        break;
    default:
        return failure("Unsupported JPEG colour space " +
                       colourSpaceName(session.cinfo.jpeg_color_space) +
                       ": only grey and RGB pictures are read");
    }

    const unsigned long long pixels =
        static_cast<unsigned long long>(session.cinfo.image_width) * session.cinfo.image_height;
    const std::string size = std::to_string(session.cinfo.image_width) + " x " +
                             std::to_string(session.cinfo.image_height) + " pixels";
    if (pixels > jpeg_limits::MaxPixels)
        return failure("JPEG picture too large: " + size);
    if (coefficientBytes(session.cinfo) > jpeg_limits::MaxCoefficientBytes)
        return failure("JPEG picture too large: " + size + " in several scans");

    // Eighths: the smallest scale that covers the frame, and never more than full size.
    unsigned scale = frame.isEmpty() ? 8 : 1;
    while (true) {
        if (!computeOutputSize(session, space, scale))
            return libjpegFailure(session);
        if (scale == 8 || covers(session.cinfo, frame))
            break;
        ++scale;
    }
    if (session.cinfo.output_components != components)
        return failure("Unexpected JPEG output: " +
                       std::to_string(session.cinfo.output_components) + " components per pixel");

    QImage image(static_cast<int>(session.cinfo.output_width),
                 static_cast<int>(session.cinfo.output_height), format);
    if (image.isNull())
        return failure("Not enough memory for a " + std::to_string(session.cinfo.output_width) +
                       " x " + std::to_string(session.cinfo.output_height) + " picture");
    if (!readLines(session, image.bits(), image.bytesPerLine()))
        return libjpegFailure(session);

    JpegResult result;
    result.image = std::move(image);
    if (session.errors.base.num_warnings > 0)
        result.warning = session.errors.warning;
    return result;
}

JpegResult decodeJpegFile(const QString& path, QSize frame)
{
    QByteArray bytes;
    JpegResult result;
    result.error = readPictureFile(path, bytes);
    if (result.error.empty())
        result = decodeJpeg(bytes, frame);
    if (!result.ok())
        result.error = path.toStdString() + ": " + result.error;
    return result;
}

} // namespace tumbo
