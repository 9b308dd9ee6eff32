-- Messages of opening, importing and checking project files.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (82000,
  'Il file del progetto non può essere letto ora',
  'The project file cannot be read now',
  'El archivo del proyecto no se puede leer ahora',
  'Le fichier du projet ne peut pas être lu maintenant',
  'Die Projektdatei kann jetzt nicht gelesen werden',
  'O ficheiro do projeto não pode ser lido agora');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (82001,
  'Valore non adatto alla colonna',
  'Value does not fit the column',
  'Valor no adecuado para la columna',
  'Valeur incompatible avec la colonne',
  'Wert passt nicht zur Spalte',
  'Valor não adequado à coluna');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (82002,
  'Riferimento a un elemento inesistente',
  'Reference to a record that does not exist',
  'Referencia a un elemento inexistente',
  'Référence à un élément inexistant',
  'Verweis auf einen nicht vorhandenen Datensatz',
  'Referência a um elemento inexistente');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (82003,
  'Dati annidati troppo in profondità',
  'Data nested too deeply',
  'Datos anidados a demasiada profundidad',
  'Données imbriquées trop profondément',
  'Daten zu tief verschachtelt',
  'Dados aninhados demasiado fundo');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (82004,
  'Il progetto contiene una tabella con il nome di una tabella del catalogo',
  'The project holds a table named like a catalog table',
  'El proyecto contiene una tabla con el nombre de una tabla del catálogo',
  'Le projet contient une table portant le nom d''une table du catalogue',
  'Das Projekt enthält eine Tabelle mit dem Namen einer Katalogtabelle',
  'O projeto contém uma tabela com o nome de uma tabela do catálogo');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (82005,
  'Il testo non è JSON',
  'The text is not JSON',
  'El texto no es JSON',
  'Le texte n''est pas du JSON',
  'Der Text ist kein JSON',
  'O texto não é JSON');
