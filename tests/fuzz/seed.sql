-- A small database with every type the writer makes, as a starting point for the fuzzer.
CREATE TABLE Party (id INTEGER, name VARCHAR(40), base_year_fccc VARCHAR(10), flag BOOLEAN);
INSERT INTO Party VALUES (1, 'Bulgaria', '1988', 1), (2, 'Türkiye', NULL, 0), (3, 'Zambia', '', 1);
CREATE TABLE Record (id INTEGER, variable_id SMALLINT, kind TINYINT, num_value DOUBLE, stamp DATETIME, NK TEXT);
INSERT INTO Record VALUES (1, 10, 1, 0.1, '2004-06-05 13:14:15', 'NO'), (2, 11, 2, NULL, NULL, NULL),
    (3, 12, 3, -1e300, '1899-12-30', '');
CREATE TABLE Note (id INTEGER, body MEMO);
INSERT INTO Note VALUES (1, 'in its row'), (2, printf('%.900c', 'p')), (3, printf('%.4500c', 'q')),
    (4, NULL);
