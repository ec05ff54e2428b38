// Anchor for the game library while subsystem folders fill up.
namespace plumwick { int gameLibraryAnchor = 0; }
