// What web/module_loader.js meets in emscripten's loader, whose scope it is put in (--pre-js).

declare const Module: {
  instantiateWasm?: (
    imports: WebAssembly.Imports,
    receiveInstance: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void,
  ) => object;
};
/** The address of a file beside tavrino.js. */
declare function locateFile(path: string): string;
/** Fails the loader's promise with the error. */
declare function abort(what: unknown): never;
