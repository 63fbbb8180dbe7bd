// The core library is built from every area's sources; this keeps it non-empty while areas are being filled.
namespace qel {
int coreLibraryVersion() { return 1; }
} // namespace qel
