#pragma once
// Window texts and placement: a window's load handler registers its built-in texts
// (DefaultLanguageString, settings/form_texts.h), then calls TranslateFormTexts with itself, then one of
// the placement procedures.
#include "common/required_function.h"
#include "platform/qt/form.h"
#include "settings/form_texts.h"
#include "settings/language.h"

#include <QPointer>
#include <QString>

#include <optional>

namespace qel {

// Main-module window variables used by placement; the program keeps one (ui/forms/program_desktop.h) and a
// window is handed it by its desktop.
struct FormGlobals {
    // The main window.
    QPointer<QWidget> Grunden;
    // The screen size, stored by the start window.
    double ScreenWidthTwips = 0;
    double ScreenHeightTwips = 0;
    // The window that is current, and the one before it.
    QPointer<QWidget> CurrentForm;
    QPointer<QWidget> PreviousForm;
};

// Replaces the text numbers of the form and of all its controls by the language texts: the form's
// caption from its Tag; a menu item's numeric caption; a text box's text from its Tag; the caption of any
// other captioned kind from its Tag and then a numeric tool tip; tab-strip tabs, tool-bar buttons and
// list-view headers from their tags. Whatever fails (a missing property, a number that does not convert, a
// text number outside the table) leaves that property as it was, and the rest goes on. The results window
// ("res", in any letter case) takes its title from text 31 without its first character, only while its
// caption is "-----".
void TranslateFormTexts(plat::Form &form, const Language &language);

// The same for the plain widgets under root that are not controls of a form (panels built with their own
// layout): each one whose "Tag" property holds a text number gets that text as its caption (a label's or
// button's text, a group box's title). Whatever fails leaves that widget as it was.
void TranslateWidgetTexts(QWidget &root, const Language &language);

// The text the control shows, by its kind. A kind it does not know is a fault of the caller
// (std::logic_error, "Typename <kind> is not implemented yet!").
QString ControlDisplayText(plat::Control &control);

// Mode 1: centred on the main window (within its client area for a child window); any other mode: on
// the screen. Then yieldOnce (once to the message loop) so the window repaints.
void CenterForm(const FormGlobals &forms, double mode, plat::Form &form,
                const RequiredFunction<void()> &yieldOnce);

// Makes the form current and normal, sizes it when asked, and moves it to the middle of the size of the
// forms' main window (its position is not added; a larger form gets a negative position).
void CenterFormOnMain(FormGlobals &forms, plat::Form &form, std::optional<double> width = {},
                      std::optional<double> height = {});

// CenterFormOnMain for the windows that stand centred on the main window the forms name (a window's
// desktop hands them over); a window opened without the main window (a test of the window alone) keeps
// its place.
void centreOnMainWindow(FormGlobals &forms, plat::Form &form, std::optional<double> width = {},
                        std::optional<double> height = {});
// The same for a plain dialog, placed as CenterForm mode 1 places a free window: its outer frame in the
// middle of the main window's.
void centreOnMainWindow(const FormGlobals &forms, QWidget &window);

} // namespace qel
