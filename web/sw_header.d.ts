// What the build writes at the top of sw.js (web/make_site.py).

/** The build: a hash of every file of the site (the pages without this hash written in). */
declare const version: string;
/** The name of this build's cache: "tavrino-" and the version. */
declare const cacheName: string;
/** The calculator's files, kept when the worker installs; addresses relative to the worker's. */
declare const files: string[];
/** The window page's files, kept once it has been opened. */
declare const windowFiles: string[];
