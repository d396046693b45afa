// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "E2eSession.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// The frame of an end-to-end suite: one display with its window manager for the whole
// suite; for each test a fresh working folder and a home of its own for the program (so
// that the user's settings play no part and nothing is left behind); the program stopped
// after each test, and a report of its output and the last screenshot when a test fails.
class E2eSuite : public QObject
{
    Q_OBJECT
protected:
    explicit E2eSuite(const QString &name, QSize screenSize = QSize(1024, 768))
        : m_name(name), m_screenSize(screenSize)
    {}

    static inline const QString MainTitle = QStringLiteral("Vivuvev Orova Ruvovavovevoz");

    // Starts the program in the test's working folder (or `folder`) and waits for its window.
    bool start(const QStringList &arguments = {}, const QString &folder = {});
    QString failure() const { return m_session->lastError(); }

    std::unique_ptr<E2eSession> m_session;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_home; // the program's home for this test

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

private:
    QString m_name;
    QSize m_screenSize;
};
