#pragma once
// The print job: the page device of one printout, the printer or the preview page, and the
// print module's variables. BeginPrintPage puts the device into layout centimetres and writes the page
// state of PrinterProp (Scale_X1, Scale_Y1, Min_*, Max_*), which outlives the job: a preview after a printer
// job keeps the printer job's Min_X and factors. No global print state: every drawing call is given the job
// (or a DiagramTarget made from it).
//
// All page lengths are layout centimetres of a layout page 19.7 cm wide and 28.35 cm high, origin at the
// top left, y growing downward; the preview page shows 21.1 cm by 29.4 cm of layout.
#include "common/canvas.h"
#include "common/prompt.h"
#include "settings/printer_prop.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qel {

class Language;
class ProgramSettings;

// One pass of the message loop with user input held back: windows repaint, but no
// calculation, project open or second print starts inside a print job.
class PrintMessageLoop {
public:
    virtual ~PrintMessageLoop() = default;
    virtual void yieldExcludingUserInput() = 0;
};

// What the printer offers besides its canvas.
class PrinterControl {
public:
    virtual ~PrinterControl() = default;
    // The printer's font list, Printer.Fonts(0) to Printer.Fonts(FontCount - 1).
    virtual std::vector<std::string> fontNames() const = 0;
    // The main window's printer dialog (shown when SelectedPrinter is 1). Throws vb::RuntimeError when the
    // dialog fails, or reports a cancel as an error; a plain cancel returns and keeps the printer.
    virtual void showPrinterDialog() = 0;
};

// The preview window's image controls CopyX(0..10).
class PreviewImages {
public:
    virtual ~PreviewImages() = default;
    static constexpr int kFirstSlot = 0;
    static constexpr int kLastSlot = 10;
    // Shows the picture stretched to width by height with its top-left corner at (left, top), all in the
    // preview page's layout centimetres, and makes the slot visible.
    virtual void showImage(int slot, const CanvasPicture &picture, double left, double top, double width,
                           double height) = 0;
    // Every slot hidden: a preview page starts with none of an earlier page's pictures.
    virtual void hideAll() = 0;
};

// The progress bar of the print-selection window: the frame vier(0) and the growing bar vier(1).
class PrintProgressBar {
public:
    virtual ~PrintProgressBar() = default;
    virtual float frameWidth() const = 0;
    virtual void setBarWidth(float width) = 0;
};

// The devices and windows a job reaches. Any of them may be missing; a job that needs a missing one fails
// the way the original fails without that window (an error the caller's handler sees).
struct PrintDevices {
    Canvas *printer = nullptr;                // the printer (a PDF when no printer exists)
    PrinterControl *printerControl = nullptr; // the printer's font list and dialog
    Canvas *previewPage = nullptr;            // Page of PrePrintForm
    PreviewImages *previewImages = nullptr;   // CopyX of PrePrintForm
    PrintProgressBar *progressBar = nullptr;  // vier of printview
    PrintMessageLoop *messageLoop = nullptr;  // nullptr: yields do nothing
    Prompt *prompt = nullptr;                 // nullptr: messages are answered unattended, shown nowhere
};

// The print engine's messages: language texts and message boxes, through the job's prompt.
struct PrintNotices {
    Prompt *prompt = nullptr;
    const Language *language = nullptr;

    // Language text n; empty without a language table or for a number it cannot give.
    std::string text(int n) const;
    // A message with an OK button; nothing without a prompt.
    void show(const std::string &message, MsgIcon icon = MsgIcon::None, const std::string &title = {}) const;
};

// Print-engine state kept for the whole run, across jobs (the original's module variables).
struct PrintRunState {
    std::int16_t PrinterFontIndex = 0; // where in the printer's font list FontName was last found
};

class PrintJob {
public:
    // popt gives the page state (prints()), SelectedPrinter, Count_Form_Max and the language table. A job
    // without a run state keeps PrinterFontIndex itself.
    PrintJob(ProgramSettings &popt, PrintDevices devices, PrintRunState *run = nullptr);

    ProgramSettings &popt() { return popt_; }
    PrinterProp &prints();
    const PrinterProp &prints() const;
    const PrintDevices &devices() const { return devices_; }
    const PrintNotices &notices() const { return notices_; }
    PrintRunState &runState() { return *run_; }

    // preview of PrinterProp.
    bool isPreview() const;
    // The page canvas: the preview page when preview is set, else the printer. Throws vb::RuntimeError (91,
    // "Object variable not set") when that device is missing.
    Canvas &pageCanvas();
    Canvas &printerCanvas();
    Canvas &previewPageCanvas();

    // The print module's variables.
    std::int16_t PrintPageNr = 0;       // pages printed so far of the print list's selection
    std::int16_t PrintPageTotal = 0;    // pages of the whole selection
    bool numberPages = false;           // a print run: every page frame begins the next page
    std::int16_t PrintSectionIndex = 0; // the print section in work; index into Count_Form_Max
    std::int16_t BatchPageMark = 0;     // header of batch pages: 0 nothing, 1 text 2454, 2 text 2455
    std::int16_t FormPrintCount = 0;    // progress steps on the current page
    std::int16_t PrintFromForm = 0;     // 1 once a print window started a print; the bar moves only then

private:
    ProgramSettings &popt_;
    PrintDevices devices_;
    PrintNotices notices_;
    PrintRunState ownRun_;
    PrintRunState *run_;
};

// Prepares the job's device (printer or preview page) in layout centimetres and writes the
// page state. Neither starts nor ends a document or page. Errors are shown (text 2730 as the title) and
// never reach the caller; the steps done so far stay in effect.
void BeginPrintPage(PrintJob &job);

// One pass of the message loop with user input excluded; the value is not read.
void YieldToUi(PrintJob &job, int value = 0);

// one progress step per text element drawn on a page.
void StepPrintProgress(PrintJob &job);

// A new sheet on the printer between pages; nothing on the preview page.
void NewPrintPage(PrintJob &job);
// Ends the printer document; true on the preview page. False when the document could not be sent.
bool EndPrintDocument(PrintJob &job);

// While it lives, the pages of one printout are numbered as the paper has them: the page frames number
// first + 1, first + 2, .. of total in the "Page" header box and the foot line ("sida N (M)"). Inside a
// printout already numbered it changes nothing, so a part printed alone numbers its own pages; without a
// total (0) the pages stay unnumbered.
class NumberedPages {
public:
    NumberedPages(PrintJob &job, std::int32_t total, std::int32_t first = 0);
    ~NumberedPages();
    NumberedPages(const NumberedPages &) = delete;
    NumberedPages &operator=(const NumberedPages &) = delete;

private:
    PrintJob &job_;
    bool own_;
};

// Constants of the page set-up.
inline constexpr float kLayoutPageWidth = 19.7f;   // cm
inline constexpr float kLayoutPageHeight = 28.35f; // cm
inline constexpr float kPreviewPageWidth = 21.1f;  // cm of layout the preview page spans
inline constexpr float kPreviewPageHeight = 29.4f; // cm of layout the preview page spans
inline constexpr float kPrintableLeft = 1.4f;      // Min_X of a printer job, cm
inline constexpr double kTrueSizeMargin = 0.2;     // cm, with mm_scale
inline constexpr int kPrinterLineWidth = 4;        // printer pixels
inline constexpr int kPreviewLineWidth = 1;

} // namespace qel
