// Desktop host: filled in with the engine's core.
int main() { return 0; }
