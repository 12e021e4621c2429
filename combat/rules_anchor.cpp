// Keeps the combat rules library non-empty.
namespace combat {
int anchor() { return 0; }
}  // namespace combat
