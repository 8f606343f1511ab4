/*
 * Hands the game's description and the command line to the engine.
 */
#include "app/clubtown.h"

int main(int argc, char** argv) { engine::Application::Run(Clubtown(), argc, argv); }
