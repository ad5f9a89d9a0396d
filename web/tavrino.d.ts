// The module's loader as emscripten writes it into tavrino.js (-sMODULARIZE
// -sEXPORT_NAME=loadTavrino): a global of the page or worker that loads the script. Each
// function of the module gives plain objects; docs/WEB.md lists them. The window page's calls
// are declared in window_module.d.ts.

interface TavrinoModule {
  setDecimalSeparator(separator: string): void;
  calculate(fields: Record<string, string>): unknown;
  findSizes(fields: Record<string, string>): unknown;
}

declare function loadTavrino(): Promise<TavrinoModule>;
