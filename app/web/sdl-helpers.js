// SDL's audio calls two helpers of emscripten's from its own JavaScript; naming them as the
// dependencies of a function the game calls makes the linker keep them.
mergeInto(LibraryManager.library, {
  leapling_keep_sdl_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  leapling_keep_sdl_helpers: function () {},
});
