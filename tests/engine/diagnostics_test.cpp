// The run's message sink: equal messages are kept once, errors are found among warnings, and a message
// is rendered from its language texts and literal pieces.
#include "engine/diagnostics.h"

#include <gtest/gtest.h>

namespace {

qel::Diagnostic message(qel::Severity severity, std::int16_t textNo, const std::string &value) {
    return {severity, "Step", {{textNo, {}}, {0, value}}};
}

TEST(DiagnosticSink, KeepsEachDistinctMessageOnce) {
    qel::DiagnosticSink sink;
    for (int pass = 0; pass < 3; ++pass) {
        sink.report(message(qel::Severity::Warning, 1348, "1"));
        sink.report(message(qel::Severity::Warning, 1348, "2"));
    }
    sink.report(message(qel::Severity::Information, 1348, "1")); // another severity is another message
    ASSERT_EQ(sink.messages().size(), 3u);
    EXPECT_FALSE(sink.hasError());
    EXPECT_EQ(sink.firstError(), nullptr);
    sink.clear();
    EXPECT_TRUE(sink.messages().empty());
}

TEST(DiagnosticSink, FirstErrorAmongWarnings) {
    qel::DiagnosticSink sink;
    sink.report(message(qel::Severity::Warning, 1341, "x"));
    sink.report(message(qel::Severity::Error, 1354, "first"));
    sink.report(message(qel::Severity::Error, 1354, "second"));
    ASSERT_TRUE(sink.hasError());
    EXPECT_EQ(sink.firstError()->pieces.at(1).literal, "first");
}

TEST(DiagnosticSink, RendersTextsAndLiterals) {
    const qel::Diagnostic m{
        qel::Severity::Error, "Step", {{0, "Overflow"}, {0, " at "}, {1354, {}}, {0, "2.5"}}};
    const std::string text = qel::renderMessage(
        m, [](std::int16_t n) { return n == 1354 ? std::string("factor ") : std::string("?"); });
    EXPECT_EQ(text, "Overflow at factor 2.5");
}

} // namespace
