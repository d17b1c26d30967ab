#pragma once
// The lists of pictures, one for each family of the game's art, gathered by
// art::allRecipes().
#include <string_view>
#include <vector>

#include "recipe.hpp"

std::vector<art::Recipe> titlePictures();       // the night, the logo and the maker's mark
std::vector<art::Recipe> buttonPictures();      // the menus' buttons and icons
std::vector<art::Recipe> codeScreenPictures();  // the code screen's glass, raster and sweep
std::vector<art::Recipe> hudPictures();         // the answer bar, its buttons and arrows, the keyboard
std::vector<art::Recipe> drawerPictures();      // the drawer's tabs, the way home and the level rows' rule
std::vector<art::Recipe> levelPicturesDesk();   // chapter 1: the vane card, the ledger, the postcard, the cipher disc
std::vector<art::Recipe> aboutPanelPictures();  // the about panel: sliders, social cards, promotions, hint dialogues
std::vector<art::Recipe> toolsPanelPictures();  // the decoder icons, the lock and the tool screen's frames
std::vector<art::Recipe>
levelPicturesStation();  // chapter 1: the reply slip, the strip chart, the site plan, the stamp
std::vector<art::Recipe> frameBackdropPictures();    // the grounds of the menus, the gate and the prompts
std::vector<art::Recipe> promotionPictures();        // the other game's animated title, its copy and download button
std::vector<art::Recipe> screenshotPanelPictures();  // the camera, the gallery's album page, the viewer's buttons
std::vector<art::Recipe> levelPicturesZoom();  // chapter 1: the punched tape, the night log, the valley map, their wood
std::vector<art::Recipe> levelPicturesRing();  // chapter 1: the vane card cut into five turning rings
std::vector<art::Recipe>
levelPicturesSequence();  // chapter 1: the instrument wall, the press circles, the compass buttons
std::vector<art::Recipe> levelPicturesGrille();   // chapter 1: the typed report and its reading card
std::vector<art::Recipe> levelPicturesMarkers();  // the board's round markers, chapter 1's chalk sky board
std::vector<art::Recipe> chapterEndPictures();  // a chapter's end: the shadow, the lamps, the start ring and its label
// The label that stands still over chapter `chapter`'s start ring at its end: an arrow up and
// the numeral of the chapter it leads on to.
art::Recipe chapterEndLabel(int chapter, std::string_view nextNumeral);
std::vector<art::Recipe>
levelPicturesTutorial();                        // chapter 1: the terminal, the pale sheet's circles, the card of sums
std::vector<art::Recipe> levelPicturesPages();  // chapter 1: the star chart, the scroll pages' headers and backdrop

// Chapter 2, the instruments.
std::vector<art::Recipe> levelPicturesOpening();      // the opening host's circles, squares, word and marker field
std::vector<art::Recipe> levelPicturesInstruments();  // the pictures on the wood and the letter host's screens
std::vector<art::Recipe> levelPicturesLoop();         // the tap-through picture, the arrow keys and the turning tiles
std::vector<art::Recipe> levelPicturesEarth();        // the code-screen pictures and the sharpening earth
std::vector<art::Recipe> levelPicturesScan();         // the tall scanned picture and the layered screens
std::vector<art::Recipe> levelPicturesStrips();       // the framed picture and its wrapping strips
