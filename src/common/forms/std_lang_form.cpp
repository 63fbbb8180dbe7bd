/*
 * Walks the form's caption and then its controls, choosing by each control's type name which texts
 * to replace with their translation. Each text is its own lookup key, so a second run would look
 * up what the first one wrote.
 */
#include "common/forms/std_lang_form.h"

#include "common/prompt.h"
#include "platform/qt/form_controls.h"

#include <QAction>

#include <exception>

namespace qel {

namespace {

// Keeps one failed text from stopping the rest: a lookup that throws does so before the setter
// runs, so the old text stays. The result tells whether the step went through.
template <class F> bool attempt(F &&step) {
    try {
        step();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

void SetForm(StdLang_Class &stdLang, plat::Form &myForm, Prompt &prompt, const std::string &,
             std::string &AltName, const std::string &UCASE_TEXT) {
    // Written back through the reference: a caller that passes the same string for its next form
    // would look that form up under this one's name.
    if (AltName.empty())
        AltName = myForm.Name().toStdString();
    auto tr = [&](const QString &text) {
        return QString::fromStdString(stdLang.S_FirstLarge(text.toStdString(), AltName, "", "", UCASE_TEXT));
    };

    attempt([&] { myForm.setCaption(tr(myForm.Caption())); });

    static const QStringList captioned = {"CommandButton", "Frame", "OptionButton",
                                          "CheckBox",      "Label", "Menu"};
    // Kinds passed over in silence; a kind missing here and in the branches below brings up a
    // message for every such control.
    static const QStringList textless = {"PictureBox", "CommonDialog", "Timer", "Line",
                                         "ComboBox",   "ListBox",      "Shape", "HScrollBar",
                                         "VScrollBar", "RichTextBox",  "Image"};
    const std::vector<plat::Control *> controls = myForm.controls();
    for (plat::Control *c : controls) {
        const QString type = c->vbTypeName();
        if (type == "TextBox") {
            attempt([&] { c->setBoxText(tr(c->BoxText())); });
        } else if (captioned.contains(type)) {
            attempt([&] { c->setCaption(tr(c->Caption())); });
        } else if (type == "SSTab") {
            auto &tabs = dynamic_cast<plat::TabControl &>(*c);
            for (int tab = 0; tab < tabs.Tabs(); ++tab)
                attempt([&] { tabs.setTabCaption(tab, tr(tabs.TabCaption(tab))); });
        } else if (type == "TabStrip") {
            auto &strip = dynamic_cast<plat::TabStrip &>(*c);
            // The tooltip is tried only once the tab's text has been replaced.
            for (int tab = 0; tab < strip.count(); ++tab)
                if (attempt([&] { strip.setTabText(tab, tr(strip.tabText(tab))); }))
                    attempt([&] { strip.setTabToolTip(tab, tr(strip.tabToolTip(tab))); });
        } else if (type == "Toolbar") {
            for (QAction *button : dynamic_cast<plat::Toolbar &>(*c).actions())
                attempt([&] { button->setToolTip(tr(button->toolTip())); });
        } else if (type == "ListView") {
            auto &view = dynamic_cast<plat::ListView &>(*c);
            // Only the column headings are translated; the rows keep their text.
            for (int column = 0; column < view.columnCount(); ++column)
                attempt([&] { view.headerItem()->setText(column, tr(view.headerItem()->text(column))); });
        } else if (!textless.contains(type)) {
            prompt.messageBox("No handling of " + type.toStdString());
        }
    }
}

} // namespace qel
