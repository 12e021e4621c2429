// Keeps the generator library non-empty while its parts are split over files.
namespace artgen {
int anchor() { return 0; }
}  // namespace artgen
