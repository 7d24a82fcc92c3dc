// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtTest>

namespace tumbo::test {

inline void writeFile(const QString& name, const QByteArray& content)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The file's bytes, or none when it cannot be read.
inline QByteArray readFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts a picture for the player in the working directory, where the program looks for it.
inline void givePicture(const QString& playerName)
{
    QImage face(8, 8, QImage::Format_RGB32);
    face.fill(Qt::blue);
    QVERIFY(face.save(playerName + QStringLiteral(".jpg"), "JPG"));
}

} // namespace tumbo::test
