// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtSha256.h"

#include <QCryptographicHash>

#include <algorithm>

namespace tumbo {

std::array<std::uint8_t, 32> qtSha256(std::string_view bytes)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    const QByteArrayView result = hash.resultView();
    std::array<std::uint8_t, 32> digest{};
    std::copy_n(reinterpret_cast<const std::uint8_t*>(result.data()), digest.size(),
                digest.begin());
    return digest;
}

} // namespace tumbo
