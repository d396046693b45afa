// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

// A number the user types, with its unit beside it. A value is offered to `accept`, which
// answers an empty text when it takes the value, else why not: a refused value is shown as
// a note under the field and the field goes back to the value in force.
class LabField : public QWidget
{
    Q_OBJECT
public:
    using Accept = std::function<QString(double)>;
    // `name` is the accessible name (the label without its mnemonic).
    LabField(const QString &name, const QString &unit, Accept accept, QWidget *parent = nullptr);

    // Shows a value in force without offering it.
    void setValue(double value);
    double value() const { return m_value; }
    // Offers the text as typed (as the Return key or leaving the field does).
    void offer(const QString &text);

    QLineEdit *edit() const { return m_edit; }
    QLabel *note() const { return m_note; }
    QString noteText() const;

private:
    void commit();

    QLineEdit *m_edit;
    QLabel *m_note;
    Accept m_accept;
    double m_value = 0;
};
