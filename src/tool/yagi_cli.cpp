#include "tool/yagi_cli.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "calc/analysis_threads.h"
#include "shared/exit_cleanup.h"

#include "tool/analysis_report.h"
#include "tool/antenna_analysis.h"
#include "tool/boom/boom_command.h"
#include "tool/currents_report.h"
#include "tool/cutlist/cutlist_command.h"
#include "tool/design/design_command.h"
#include "tool/ground/options.h"
#include "tool/import/import_command.h"
#include "tool/nec_command.h"
#include "tool/optimise/command.h"
#include "tool/plot_command.h"
#include "tool/scale/scale_command.h"
#include "tool/stack/command.h"
#include "tool/sweep_command.h"
#include "tool/tolerance/command.h"

namespace yagi::tool {

namespace {

constexpr int kBadInput = 2;

// The first word that is no option names the verb. CLI11 would only say that a verb is
// missing, so a mistyped one is named here.
std::optional<std::string> unknownVerb(const CLI::App& app, int argc, const char* const* argv) {
  for (int k = 1; k < argc; ++k) {
    const std::string word = argv[k];
    if (word.empty() || word[0] == '-') continue;
    if (app.get_subcommands([&](const CLI::App* verb) { return verb->check_name(word); }).empty())
      return word;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

int runYagiCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
               bool errIsTerminal) {
  CLI::App app{"Headless analysis of Yagi-Uda antennas stored as .ANT files"};
  app.name("yagi");
  app.require_subcommand(1);

  std::string file;
  bool json = false;
  bool currents = false;
  CLI::App* analyse = app.add_subcommand("analyse", "Analyse one antenna file and print its figures");
  analyse->add_option("FILE.ANT", file, "the antenna file")->required();
  analyse->add_flag("--json", json, "print one JSON object instead of the summary");
  GroundOptions ground;
  ground.add(*analyse);
  analyse->add_flag("--currents", currents,
                    "also the current at every element's centre, relative to the driven element");
  SweepCommand sweep;
  sweep.add(app);
  PlotCommand plot;
  plot.add(app);
  NecCommand nec;
  nec.add(app);
  OptimiseCommand optimise;
  optimise.add(app);
  ToleranceCommand tolerance;
  tolerance.add(app);
  StackCommand stack;
  stack.add(app);
  BoomCommand boom;
  boom.add(app);
  ScaleCommand scale;
  scale.add(app);
  CutlistCommand cutlist;
  cutlist.add(app);
  DesignCommand design;
  design.add(app);
  ImportCommand importDeck;
  importDeck.add(app);

  if (const std::optional<std::string> verb = unknownVerb(app, argc, argv)) {
    err << "yagi: unknown command '" << *verb << "'; try yagi --help\n";
    return kBadInput;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::ParseError& e) {
    err << "yagi: " << e.what() << " (yagi --help lists the verbs and options)\n";
    return kBadInput;
  }

  try {
    if (analyse->parsed()) {
      const calc::ScopedAnalysisThreads alone(calc::kOneAnalysisProcessThreads);
      const AnalysedAntenna antenna = analyseAntennaFile(file);
      if (ground.given()) {
        out << ground.analyseReport(antenna, json);
      } else if (json) {
        nlohmann::json report = jsonReport(antenna);
        if (currents) report["currents"] = currentsJson(antenna);
        out << report.dump(2) << "\n";
      } else {
        out << formatTextReport(antenna);
        if (currents) out << "\n" << formatCurrentsText(antenna);
      }
    } else if (sweep.chosen()) {
      sweep.run(out, err, errIsTerminal);
    } else if (plot.chosen()) {
      plot.run();
    } else if (nec.chosen()) {
      nec.run(out);
    } else if (optimise.chosen()) {
      optimise.run(out, err, errIsTerminal);
    } else if (tolerance.chosen()) {
      tolerance.run(out, err, errIsTerminal);
    } else if (stack.chosen()) {
      stack.run(out);
    } else if (boom.chosen()) {
      boom.run(out);
    } else if (scale.chosen()) {
      scale.run(out);
    } else if (cutlist.chosen()) {
      cutlist.run(out);
    } else if (design.chosen()) {
      design.run(out);
    } else if (importDeck.chosen()) {
      importDeck.run(out);
    }
  } catch (const InputError& e) {
    err << "yagi: " << e.what() << "\n";
    return kBadInput;
  }
  return 0;
}

void prepareYagiProcess() { exit_cleanup::installSignalHandlers(); }

}  // namespace yagi::tool
