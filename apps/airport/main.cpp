// The game executable. Boots the engine headless and runs the frame loop.
int main() { return 0; }
