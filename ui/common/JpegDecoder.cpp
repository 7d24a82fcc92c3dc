#include "JpegDecoder.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <utility>

// jpeglib.h relies on FILE and size_t being declared before it.
#include <jpeglib.h>

namespace tumbo {
namespace {

// A corrupt or hostile header may claim any size up to 65535 x 65535; refuse such pictures
// before anything is allocated for them.
constexpr unsigned long long kMaxPixels = 8192ULL * 8192ULL;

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

// Owns the decompressor so that every way out of decodeJpeg releases it.
struct Session
{
    Session()
    {
        cinfo.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = leaveOnError;
        errors.base.emit_message = keepWarning;
    }
    ~Session() { jpeg_destroy_decompress(&cinfo); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ErrorManager errors{};
    jpeg_decompress_struct cinfo{};
};

// The functions that call setjmp hold only trivial locals: longjmp skips destructors.

bool readHeader(Session& session, const unsigned char* data, unsigned long size)
{
    if (setjmp(session.errors.jump))
        return false;
    jpeg_create_decompress(&session.cinfo);
    jpeg_mem_src(&session.cinfo, data, size);
    jpeg_read_header(&session.cinfo, TRUE);
    return true;
}

bool computeOutputSize(Session& session, J_COLOR_SPACE space)
{
    if (setjmp(session.errors.jump))
        return false;
    session.cinfo.out_color_space = space;
    jpeg_calc_output_dimensions(&session.cinfo);
    return true;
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

} // namespace

JpegResult decodeJpeg(const QByteArray& bytes)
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
    if (pixels > kMaxPixels)
        return failure("JPEG picture too large: " + std::to_string(session.cinfo.image_width) +
                       " x " + std::to_string(session.cinfo.image_height) + " pixels");

    if (!computeOutputSize(session, space))
        return libjpegFailure(session);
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

JpegResult decodeJpegFile(const QString& path)
{
    const std::string name = path.toStdString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(name + ": " + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failure(name + ": " + file.errorString().toStdString());

    JpegResult result = decodeJpeg(bytes);
    if (!result.ok())
        result.error = name + ": " + result.error;
    return result;
}

} // namespace tumbo
