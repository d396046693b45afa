// SPDX-License-Identifier: GPL-3.0-or-later
// stepmotor-sim: the physical motor model on the command line, for worksheets, notebooks
// and scripted checks. Exit status 0, or 2 for bad input or a CSV that cannot be written.
// Its messages and --help speak the language the program speaks; the CSV, the summary's
// keys and the numbers stay as they are in every language.
#include "core/LanguageChoice.h"
#include "physics/StepperModel.h"
#include "sim/CsvFile.h"
#include "sim/SimOptions.h"

#include <QCoreApplication>
#include <QTranslator>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int BadInputStatus = 2;
constexpr const char *CsvHeader = "t_s,pulses,commanded_deg,rotor_deg,speed_rpm,ia_A,ib_A,torque_Nm\n";

int refuse(const std::string &message)
{
    std::fprintf(stderr, "stepmotor-sim: %s\n", message.c_str());
    return BadInputStatus;
}

int pullOut(const sim::SimOptions &options, sim::CsvFile &csv)
{
    std::FILE *out = options.csvPath.empty() ? stdout : csv.stream();
    std::fputs("rate_pps,pull_out_torque_Nm\n", out);
    for (double rate : options.pullOutRates) {
        const double torque =
            physics::pullOutTorque(options.motor, options.drive, rate, sim::pullOutRamp(options, rate));
        std::fprintf(out, "%.9g,%.6g\n", rate, torque);
    }
    return 0;
}

int simulate(const sim::SimOptions &options, sim::CsvFile &csv)
{
    physics::StepperModel model(options.motor, options.drive);
    std::FILE *out = options.csvPath.empty() ? nullptr : csv.stream();
    if (out)
        std::fputs(CsvHeader, out);
    double maxSpeed = 0;
    double peakCurrent = 0;
    const physics::Sample last = physics::run(model, options.run, [&](const physics::Sample &s) {
        maxSpeed = std::max(maxSpeed, std::abs(s.speedRpm));
        peakCurrent = std::max({peakCurrent, std::abs(s.ia), std::abs(s.ib)});
        if (out)
            std::fprintf(out, "%.9g,%lld,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g\n", s.t,
                         static_cast<long long>(s.pulses), s.commandedDeg, s.rotorDeg, s.speedRpm, s.ia, s.ib,
                         s.torque);
        return true;
    });
    std::FILE *summary = csv.toStandardOutput() ? stderr : stdout;
    std::fprintf(summary, "pulses=%lld\n", static_cast<long long>(last.pulses));
    std::fprintf(summary, "commanded_deg=%.9g\n", last.commandedDeg);
    std::fprintf(summary, "rotor_deg=%.9g\n", last.rotorDeg);
    std::fprintf(summary, "missed_steps=%d\n", last.missedSteps);
    std::fprintf(summary, "max_speed_rpm=%.9g\n", maxSpeed);
    std::fprintf(summary, "peak_current_A=%.9g\n", peakCurrent);
    return 0;
}

// Speaks the language the program speaks: the system's, or that of the program's setting.
void speakTheProgramsLanguage()
{
    // The program's names, so that the tool reads the program's settings.
    QCoreApplication::setApplicationName(QStringLiteral("stepmotor"));
    QCoreApplication::setOrganizationName(QStringLiteral("Halvorn"));
    if (QTranslator *own = stepcore::loadOwnTranslation(stepcore::startLanguage()))
        QCoreApplication::installTranslator(own);
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The application object takes the system's locale for everything; the numbers the tool
    // reads and writes keep the decimal point whatever the language.
    QCoreApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    speakTheProgramsLanguage();
    sim::SimOptions options;
    const std::string why = sim::parseOptions(args, options);
    if (!why.empty())
        return refuse(why);
    if (options.help) {
        std::fputs(sim::usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("stepmotor-sim %s\n", STEPMOTOR_VERSION);
        return 0;
    }
    sim::CsvFile csv;
    if (!options.csvPath.empty()) {
        const std::string cannot = csv.open(options.csvPath);
        if (!cannot.empty())
            return refuse("--csv: " + cannot);
    }
    const int status = options.pullOutRates.empty() ? simulate(options, csv) : pullOut(options, csv);
    if (!options.csvPath.empty()) {
        const std::string cannot = csv.commit();
        if (!cannot.empty())
            return refuse("--csv: " + cannot);
    }
    // The summary after the CSV: flushed last, so that a reader of both streams sees it last.
    std::fflush(stdout);
    return status;
}
