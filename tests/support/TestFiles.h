// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading and writing whole files in a test, and a fresh working folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// The whole content of the file, or nothing when it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the file anew; the test fails when it cannot be created.
inline void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Runs a test in a fresh, empty working folder and goes back afterwards.
struct WorkingFolder {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    WorkingFolder() { QDir::setCurrent(dir.path()); }
    ~WorkingFolder() { QDir::setCurrent(previous); }
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;
    void write(const QString &name, const QByteArray &content) const
    {
        writeFile(dir.filePath(name), content);
    }
};
