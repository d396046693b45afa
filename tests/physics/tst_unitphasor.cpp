// SPDX-License-Identifier: GPL-3.0-or-later
// The model's turned electrical angle: a point on the unit circle turned by an offset lands
// where cos and sin of the summed angle put it, for offsets within the series' range, at
// its edge and beyond it, either way.
#include "SuiteMain.h"
#include "physics/UnitPhasor.h"

#include <QTest>

#include <cmath>

using namespace physics;

class TestUnitPhasor : public QObject
{
    Q_OBJECT
private slots:
    void rotated_data();
    void rotated();
};

void TestUnitPhasor::rotated_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("offset");
    const double bases[] = {0.0, 0.7, -2.9, 3.141592653589793, 1000.5};
    const double edge = UnitPhasor::SeriesLimit;
    const double offsets[] = {
        0.0,        1e-12, -1e-6, 0.01, -0.05, 0.0999, edge, -edge, std::nextafter(edge, 1.0),
        -0.1000001, 0.25,  -1.0,  3.0};
    for (double base : bases) {
        for (double offset : offsets)
            QTest::addRow("x %.17g, d %.17g", base, offset) << base << offset;
    }
}

// Against the long double cos and sin of the exact sum, to within 10⁻¹⁵: a few units in the
// last place of a double, and far below what a wrong or missing term of the series leaves
// at the series' edge, or the series taken beyond it.
void TestUnitPhasor::rotated()
{
    QFETCH(double, base);
    QFETCH(double, offset);
    const UnitPhasor turned = UnitPhasor::at(base).rotated(offset);
    const long double sum = static_cast<long double>(base) + static_cast<long double>(offset);
    constexpr double Tolerance = 1e-15;
    QVERIFY2(std::abs(turned.c - double(std::cos(sum))) <= Tolerance,
             qPrintable(QString::number(turned.c, 'g', 17)));
    QVERIFY2(std::abs(turned.s - double(std::sin(sum))) <= Tolerance,
             qPrintable(QString::number(turned.s, 'g', 17)));
}

STEPMOTOR_QTEST_APPLESS_MAIN(TestUnitPhasor)
#include "tst_unitphasor.moc"
