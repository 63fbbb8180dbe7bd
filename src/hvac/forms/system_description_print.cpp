/*
 * Turns the loss distribution panel into a one-page picture and prints it as a PDF file.
 * copyPanelToPage takes the panel's shapes and texts into a SystemDescriptionPage, a plain value
 * with no link back to the panel. printSystemDescription draws that value on a canvas, the shapes
 * first and the labels over them. PrintSystemDescriptionToPdf does both in that order, inside the
 * program's page frame.
 */
#include "hvac/forms/system_description_print.h"

#include "platform/qt/form.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace qel {

namespace {

constexpr RgbColor kGrey = rgbColor(192, 192, 192);
// There are 1440 twips to an inch and 2.54 cm to an inch, so one centimetre is about 566.9 twips.
constexpr double kTwipsPerCm = 1440 / 2.54;
// The printout's file name, in the language of the moment.
constexpr int kFileText = 9451;

using G = LossGroup;

std::string nameOf(const char *control, int index) {
    return std::string(control) + "_" + std::to_string(index);
}

} // namespace

// The first label of that name is returned, or null when there is none. The pointer goes into the
// labels vector, so it holds only until a label is added.
const PrintedLabel *SystemDescriptionPage::label(const std::string &name) const {
    for (const PrintedLabel &l : labels)
        if (l.name == name)
            return &l;
    return nullptr;
}

namespace {

// The text the panel's control shows.
std::string panelText(const LossDistributionPanel &panel, LossItem n) {
    // The control is tried as one class after the other. A missing control, or one of another
    // class, ends in an empty text, and the printer writes nothing for an empty caption.
    QWidget *w = panel.control(n);
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text().toStdString();
    if (auto *b = qobject_cast<QLineEdit *>(w))
        return b->text().toStdString();
    if (auto *o = qobject_cast<QRadioButton *>(w))
        return o->text().toStdString();
    return {};
}

// The supply (0) or exhaust (1) fan's block under the schematic.
void addFanBlock(SystemDescriptionPage &page, const LossDistributionPanel &panel, int fan) {
    auto text = [&](LossItem n) { return panelText(panel, n); };
    const double x = fan == 0 ? 600 : 4440;
    // The frame's visibility decides for the whole block: add overwrites the visible flag of each
    // label with it.
    const bool shown = panel.shown({G::InAirFanFrame, fan});
    const bool supply = fan == 0;
    const std::string pre = supply ? "InFan" : "ExhaustFan";
    auto add = [&](PrintedLabel l) {
        l.visible = shown;
        page.labels.push_back(l);
    };
    // The values follow the field order of PrintedLabel: name, left, top, width, height, caption,
    // colour, visible, border, align. The name matters as well: printSystemDescription blanks the
    // ground behind captions that begin with "InAirFanFrame_", which the "InAirFanFramel_" labels
    // do not match.
    add({nameOf("InAirFanFrame", fan), x, 7200, fan == 0 ? 855.0 : 975.0, 255,
         fan == 0 ? "Tilluftsfläkt" : "Frånluftsfläkt", kBlack, true, false, 1});
    // Each fan has six consecutive InAirFanFramel labels, so o + 4 is 4 for the supply fan and 10
    // for the exhaust fan. The value boxes go in pairs instead: InAirFanFramet 0 and 1 for supply,
    // 2 and 3 for exhaust.
    const int o = 6 * fan;
    add({nameOf("InAirFanFramel", o), x, 7560, 1695, 255, text({G::InAirFanFramel, o})});
    add({nameOf("InAirFanFramet", 2 * fan), x + 1800, 7560, 615, 255,
         text({supply ? G::InFanEngEff : G::ExhaustFanEngEff}), kBlack, true, true, 1});
    add({nameOf("InAirFanFramel", o + 1), x + 2520, 7560, 135, 255, "%"});
    add({nameOf("InAirFanFramel", o + 2), x, 7920, 1695, 255, text({G::InAirFanFramel, o + 2})});
    add({nameOf("InAirFanFramet", 2 * fan + 1), x + 1800, 7920, 615, 255,
         text({supply ? G::InFanFanEff : G::ExhaustFanFanEff}), kBlack, true, true, 1});
    add({nameOf("InAirFanFramel", o + 3), x + 2520, 7920, 135, 255, "%"});
    add({nameOf("InAirFanFramel", o + 4), x, shown ? 8160.0 : 8400.0, 2655, 255,
         text({G::InAirFanFramel, o + 4})});
    add({nameOf("InAirFanFramel", o + 5), x, 8640, 2055, 255, text({G::InAirFanFramel, o + 5})});
    // The chosen alternative in black, the others in light grey; none chosen keeps the page's black.
    const int position = panel.position(fan), place = panel.motorPlace(fan);
    for (int i = 0; i < 2; ++i)
        add({pre + "_position_" + std::to_string(i), x + 720.0 * i, 8400, i == 0 ? 1215.0 : 1695.0, 255,
             text({supply ? G::InFanPosition : G::ExhaustFanPosition, i}),
             (position == 0) == (i == 0) ? kBlack : kGrey});
    // With place 1 only the middle line is black; a negative place leaves all three black.
    for (int i = 0; i < 3; ++i)
        add({pre + "_EngHeat_" + std::to_string(i), x, 8880.0 + 240 * i, 2775, 255,
             text({supply ? G::InFanEngHeat : G::ExhaustFanEngHeat, i}),
             place < 0 || place == i ? kBlack : kGrey});
    // Replaces what the panel's shapes held under this key. The frame's top edge at 7320 runs
    // behind the heading, which reaches from 7200 to 7455.
    page.shapes[{G::InAirFanFramed, fan}] = {
        SchematicShape::Kind::Outline, x - 240, 7320, 3255, 2535, kBlack, shown};
}

} // namespace

SystemDescriptionPage copyPanelToPage(const LossDistributionPanel &panel) {
    SystemDescriptionPage page;
    // The page's own design where it differs from the panel.
    page.shapes = panel.shapes();
    // page.shapes is the page's own copy, so these changes do not reach the panel.
    page.shapes[{G::Shape1}].x2 = 2415;
    page.shapes[{G::Fan, 5}].y2 = 3015;
    for (const LossItem own : {LossItem{G::Shape1}, {G::Line2}, {G::Line3, 0}, {G::Line3, 1}, {G::VVXp, 1}})
        page.shapes[own].visible = true;
    // Erased rather than hidden, so these two stay off the page whatever the panel shows.
    page.shapes.erase({G::ShapeSh, 0});
    page.shapes.erase({G::ShapeSh, 1});

    auto text = [&](LossItem n) { return panelText(panel, n); };
    // Qt gives a control's place in pixels from its parent's corner, while the page counts in
    // twips.
    auto twips = [](int px) { return static_cast<double>(px) * plat::twipsPerPixel; };
    // A label at the panel control's place (or at the page's own place when given).
    auto copy = [&](LossItem from, const std::string &to, std::optional<double> top = {},
                    std::optional<double> left = {}, std::optional<double> width = {}, bool border = false,
                    int align = 0, std::optional<std::string> caption = {}) {
        // The control must exist on the panel, as its place and size are read wherever the caller
        // gives none. A hidden control still gets its label, which label() can find and the
        // printer passes over.
        QWidget *w = panel.control(from);
        PrintedLabel l;
        l.name = to;
        l.left = left ? *left : twips(w->x());
        l.top = top ? *top : twips(w->y());
        l.width = width ? *width : twips(w->width());
        l.height = 255;
        l.caption = caption ? *caption : text(from);
        l.visible = panel.shown(from);
        l.border = border;
        l.align = align;
        // Centring on the panel wins over the caller's align; any other alignment leaves the
        // caller's value.
        if (auto *q = qobject_cast<QLabel *>(w); q && (q->alignment() & Qt::AlignHCenter))
            l.align = 1;
        page.labels.push_back(l);
    };
    copy({G::Label, 30}, "Label30");
    copy({G::Label, 29}, "Label29");
    for (int i = 0; i <= 6; ++i) {
        std::optional<double> top;
        if (i == 0)
            top = 3480;
        else if (i == 2 || i == 3)
            top = 2400;
        const char *own[] = {"t1", "t2", "t3", "t4", "", "t5", "t6"};
        // The heat-recovery line prints the page's formula, not the efficiency the panel shows.
        copy({G::Tv, i}, nameOf("Tv", i), top, {}, {}, false, 1,
             i == 4 ? std::string("Värmeåtervinning = ( t2 - t1 ) / ( t4 - t1 ) ") : std::string(own[i]));
    }
    for (int i = 0; i <= 11; ++i)
        copy({G::DiffTemp, i}, nameOf("DiffTemp", i), i == 6 ? std::optional<double>(3360) : std::nullopt);
    for (int i = 0; i <= 7; ++i) {
        // The last pair is placed by the page: its value box at 5760 and its caption to the right
        // of it at 6960. The values come from the panel's Lees boxes but are called LeesLa on the
        // page.
        const bool sensor = i == 7;
        copy({G::LeesL, i}, nameOf("LeesL", i), {}, sensor ? std::optional<double>(6960) : std::nullopt,
             sensor ? std::optional<double>(615) : std::nullopt);
        copy({G::Lees, i}, nameOf("LeesLa", i), {}, sensor ? std::optional<double>(5760) : std::nullopt, {},
             true, 1);
    }
    copy({G::LowLimit}, "LowLimit", {}, {}, 1095, true, 1);
    copy({G::Lees07Label}, "Lees07Label");
    copy({G::LowLimitL, 0}, "LowLimitL_0", {}, {}, 3375);
    copy({G::LowLimitL, 1}, "LowLimitL_1");
    copy({G::LowLimitL, 2}, "LowLimitL_2");
    // back() is LowLimitL_2, so this line has to follow directly after its copy.
    page.labels.back().visible = true; // the page's own caption of the remaining share

    // The fan blocks under the schematic.
    for (int fan = 0; fan < 2; ++fan)
        addFanBlock(page, panel, fan);
    return page;
}

void printSystemDescription(const SystemDescriptionPage &page, Canvas &c) {
    c.setForeColor(kBlack);
    c.setFillStyle(FillStyle::Transparent);
    // The picture, in twips from its own corner at (1.6 cm, 5.0 cm).
    const double left = 1.6 * kTwipsPerCm, top = 5.0 * kTwipsPerCm;
    // Read before the scale is replaced, while the canvas still counts in centimetres. With 1.6 cm
    // as 907 twips the canvas then starts at -907, which puts twip 0 at 1.6 cm.
    const double cmWide = c.scaleWidth(), cmHigh = c.scaleHeight();
    c.scale(-left, -top, -left + cmWide * kTwipsPerCm, -top + cmHigh * kTwipsPerCm);
    // The shapes must come first, since the white ground behind a fan heading is meant to cover
    // the frame line.
    drawSchematicShapes(page.shapes, c);
    // The font is set before the loop because textWidth and textHeight measure with it.
    c.setFontName("MS Sans Serif");
    c.setFontSize(8.25);
    for (const PrintedLabel &l : page.labels) {
        if (!l.visible)
            continue;
        if (l.border)
            c.box(l.left, l.top, l.left + l.width, l.top + l.height, false, kBlack);
        // Tested after the border is drawn, so a value without text still prints as an empty box.
        if (l.caption.empty())
            continue;
        const double w = c.textWidth(l.caption), h = c.textHeight(l.caption);
        // A centred caption 300 wide in a box at 1800 with width 615 starts at 1800 + (615 - 300)
        // / 2 = 1957.5.
        double x = l.left;
        if (l.align == 1)
            x = l.left + (l.width - w) / 2;
        else if (l.align == 2)
            x = l.left + l.width - w;
        // The fan blocks' captions sit on their frames' top edges.
        if (l.name.rfind("InAirFanFrame_", 0) == 0)
            c.box(x - 40, l.top, x + w + 40, l.top + l.height, true, kWhite);
        c.setForeColor(l.colour);
        c.setCurrentX(x);
        c.setCurrentY(l.top + (l.height - h) / 2);
        c.printText(l.caption);
    }
    c.setForeColor(kBlack);
}

QString PrintSystemDescriptionToPdf(const LossDistributionPanel &panel, const Services &services,
                                    const SystemDescriptionPrint &job, const plat::PrintOutput &print) {
    // One page in the program's page frame: its title with an empty second line. A file that cannot be
    // written is told as "The printout failed." and why.
    SystemDescriptionPage page = copyPanelToPage(panel);
    // The title follows the language of services, whereas the file name below follows the language
    // of the print job's settings.
    page.title = services.text(7335);
    return print
        .printPage(
            job.settings.Language().Strings(kFileText), job.settings, 1,
            [&](PrintJob &printJob, plat::PrinterCanvas &) {
                // The frame is drawn before the picture, because printSystemDescription leaves the
                // canvas scaled in twips.
                BeginPrintPage(printJob);
                PrintPageFrame(printJob, job.frameInputs(), page.title, 1, std::string());
                printSystemDescription(page, printJob.printerCanvas());
                return EndPrintDocument(printJob);
            },
            services.text(8105))
        .file;
}

} // namespace qel
